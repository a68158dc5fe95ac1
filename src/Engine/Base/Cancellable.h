#pragma once

#include "Engine/Base/RefCounted.h"

inline namespace Engine {

/// Work under way that whoever started it may end early: a tween, a timer, a delayed call. A
/// component that owns such work ends it when the component ends (`Component::Own`).
class Cancellable : public RefCounted {
public:
    /// Ends the work without any of its callbacks, and lets go of them. Does nothing once the work
    /// has ended.
    virtual void Cancel() = 0;

    virtual bool HasEnded() const = 0;
};

} // namespace Engine
