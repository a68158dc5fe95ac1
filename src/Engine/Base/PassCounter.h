#pragma once

#include "Engine/Base/Object.h"

inline namespace Engine {

/// Guards the loops of an object that call out, to scripts or to callbacks, which may start such a
/// loop again or destroy the object. Each loop begins a pass, and stops after the call that made
/// its pass stale: a newer pass began, or the object ended. Main thread.
///
///     const PassCounter::Pass pass = passes.Begin(*this);
///     for (const Cell& cell : cells) {
///         cellUpdateCall(cell);
///         if (pass.IsStale()) {
///             return;                     // the call made a change of its own
///         }
///     }
class PassCounter {
public:
    class Pass {
    public:
        bool IsStale() const { return counter.count != number || !owner.IsAlive(); }

    private:
        friend class PassCounter;

        // References suffice: an object's memory lasts until the frame ends.
        Pass(const Object& owner, const PassCounter& counter, unsigned number)
            : owner(owner), counter(counter), number(number) {}

        const Object& owner;
        const PassCounter& counter;
        unsigned number;
    };

    /// Also makes every pass under way stale.
    Pass Begin(const Object& owner) { return {owner, *this, ++count}; }

    /// The pass under way, for a step that stops when it turns stale but does not begin one.
    Pass Current(const Object& owner) const { return {owner, *this, count}; }

private:
    unsigned count = 0;
};

} // namespace Engine
