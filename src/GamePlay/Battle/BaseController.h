#pragma once

#include "Engine/Base/Handle.h"
#include "Engine/Base/LifeTie.h"
#include "Engine/Base/OwnedWork.h"
#include "Engine/Base/RefCounted.h"

/// The root of the unit controllers: plain objects that the scripts make, bind to a scene object
/// and register with `ControllerManager`, which calls `Update` once a frame. Shared through `Ref`
/// by the registry, troops and scripts. Main thread.
///
/// The tweens and timers that a controller starts are its own work: they end, without their
/// callbacks, when the scripts give a pooled controller back, when they destroy it, and when the
/// object it was bound to ends.
class BaseController : public RefCounted {
public:
    virtual void Update() {}

    /// Whether the scene object that the controller was bound to has been destroyed. The
    /// registry's tick passes such a controller by: its `Update` could only fail, frame after
    /// frame.
    virtual bool HasLostObject() const { return false; }

    /// Asks the processor for what `HasLostObject` and `Update` will read, for a walk over more
    /// controllers than its caches hold, in two steps some controllers apart: level 1 reads
    /// nothing that may have ended; level 0 asks for what that leads to, reading only what it has
    /// tested to be alive.
    virtual void Prefetch(int /*level*/) const {}

protected:
    /// Bound once and gone since.
    template <class T>
    static bool IsLost(const Handle<T>& handle) {
        return handle.GetId() != 0 && !handle;
    }

    /// Ends `started` with the rest of the controller's work. Returns `started`.
    template <class Work>
    const Ref<Work>& Own(const Ref<Work>& started) {
        return work.Own(started);
    }

    /// Ends the work under way; what is started later is owned again.
    void EndWork() { work.CancelAll(); }

    /// Ends the work also when `object` ends, and no longer when an object bound before does.
    void BindWork(const Handle<Object>& object) {
        // The tie goes with the controller, so it never runs for one that has gone.
        objectTie = LifeTie(object, [this] { EndWork(); });
    }

private:
    OwnedWork work;
    LifeTie objectTie;
};
