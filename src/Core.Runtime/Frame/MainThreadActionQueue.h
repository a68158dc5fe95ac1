#pragma once

#include "Engine/Base/Callback.h"

/// Carries work from any thread to the main thread, in order, within a time budget per frame.
class MainThreadActionQueue {
public:
    /// Any thread. Never waits for an action that is running.
    static void Add(Action action);

    /// Runs what was queued before the call. Always runs at least one action, so that a slow
    /// frame cannot starve the queue. An exception leaves at once; the rest stay queued.
    static void Process();
};
