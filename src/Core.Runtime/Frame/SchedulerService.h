#pragma once

#include "Engine/Base/Callback.h"

/// The game's per-frame work: three lists of callbacks that `UnityMain` runs in the order of
/// adding. Main thread.
///
/// A callback added twice runs twice; removing takes out the first equal one, in the same time at
/// any length of the list. One that is added during a pass first runs in the next, and one that is
/// removed before its turn does not run. An exception ends the pass and leaves through it.
class SchedulerService {
public:
    static void AddUpdate(const Action& callback);
    static void AddLateUpdate(const Action& callback);
    static void AddFixedUpdate(const Action& callback);

    static void RemoveUpdate(const Action& callback);
    static void RemoveLateUpdate(const Action& callback);
    static void RemoveFixedUpdate(const Action& callback);

    static void OnUpdate();
    static void OnLateUpdate();
    static void OnFixedUpdate();

    static void Clear();
};
