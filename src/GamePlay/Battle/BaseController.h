#pragma once

#include "Engine/Base/Handle.h"
#include "Engine/Base/RefCounted.h"

/// The root of the unit controllers: plain objects that the scripts make, bind to a scene object
/// and register with `ControllerManager`, which calls `Update` once a frame. Shared through `Ref`
/// by the registry, troops and scripts. Main thread.
class BaseController : public RefCounted {
public:
    virtual void Update() {}

    /// Whether the scene object that the controller was bound to has been destroyed. The
    /// registry's tick passes such a controller by: its `Update` could only fail, frame after
    /// frame.
    virtual bool HasLostObject() const { return false; }

    /// Asks the processor for what `HasLostObject` and `Update` will read, for a walk over more
    /// controllers than its caches hold. Reads nothing that may have ended.
    virtual void Prefetch() const {}

protected:
    /// Bound once and gone since.
    template <class T>
    static bool IsLost(const Handle<T>& handle) {
        return handle.GetId() != 0 && !handle;
    }
};
