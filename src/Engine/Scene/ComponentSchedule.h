#pragma once

#include "Engine/Base/Type.h"

inline namespace Engine {

class Component;

/// A list per phase of the running components that have its callback, in the order in which they
/// were enabled. Only `Component` and `Loop` use it.
class ComponentSchedule {
public:
    static void Add(Component& component);
    static void Remove(Component& component);

    /// Starts what has not started, then calls the phase. A component that is enabled during the
    /// pass waits for the next.
    static void Run(Phase phase);

private:
    static void RunStarts();
    static void CloseGaps(Phase phase);
};

} // namespace Engine
