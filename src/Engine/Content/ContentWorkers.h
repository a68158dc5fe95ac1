#pragma once

#include "Engine/Os/ThreadPool.h"

inline namespace Engine {

/// The threads that read bundles and parse scenes. Their jobs touch no engine object, and hand
/// their results to `Loop::Post`.
inline ThreadPool& GetContentWorkers() {
    static ThreadPool workers(4);
    return workers;
}

} // namespace Engine
