#pragma once

#include "Engine/Base/Cancellable.h"
#include "Engine/Base/Ref.h"

#include <vector>

inline namespace Engine {

/// The work under way that one owner has started and that ends with it: a component's tweens and
/// timers, a controller's. The owner keeps one as a member. Main thread.
class OwnedWork {
public:
    OwnedWork() = default;
    OwnedWork(const OwnedWork&) = delete;
    OwnedWork& operator=(const OwnedWork&) = delete;
    ~OwnedWork() { CancelAll(); }

    /// Ends `work` with the rest, unless it ended before; at once once the owner is closed.
    /// Returns `work`.
    template <class Work>
    const Ref<Work>& Own(const Ref<Work>& work) {
        Adopt(work);
        return work;
    }

    /// Ends the work owned so far, without its callbacks. What is owned later is kept again: for
    /// an owner that is reused, such as a pooled controller.
    void CancelAll();

    /// Ends the work owned so far, and anything owned later at once: the owner has ended.
    void Close() {
        closed = true;
        CancelAll();
    }

private:
    void Adopt(Ref<Cancellable> work);

    std::vector<Ref<Cancellable>> work;
    bool closed = false;
};

} // namespace Engine
