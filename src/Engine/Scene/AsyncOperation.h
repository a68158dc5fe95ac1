#pragma once

#include "Engine/Base/Callback.h"

inline namespace Engine {

/// Work that finishes in a later frame; a routine can `co_await` it. Main thread.
class AsyncOperation : public RefCounted {
public:
    using Completed = Callback<void(Ref<AsyncOperation>)>;

    bool IsDone() const { return done; }
    virtual float GetProgress() const { return done ? 1.0f : 0.0f; }

    /// Runs once, on completion; when that is past, early in the next frame.
    void OnCompleted(const Completed& callback);

protected:
    /// Marks the work done and calls back. Never call it inside the call that began the work.
    void Complete();

private:
    Completed completed;
    bool done = false;
};

} // namespace Engine
