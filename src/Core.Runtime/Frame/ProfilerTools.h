#pragma once

#include <cstdint>

/// The stopwatch of the current phase of the frame, and the budgets that queue drains keep to.
/// Main thread.
///
///     const auto start = ProfilerTools::FrameElapsedMS();
///     while (HandleOne() && !ProfilerTools::CheckCostTimeOverflow(start, budget)) {}
class ProfilerTools {
public:
    /// Once a phase has run this long, every drain stops after its current item.
    static constexpr std::int64_t kFrameAvgMs = 33;
    static constexpr std::int64_t kNetWorkCPUTimeMs = 10;
    static constexpr std::int64_t kMainThreadQueueCPUTimeMS = 10;

    static void FrameBegin();

    /// Whole milliseconds since `FrameBegin`; 0 before the first.
    static std::int64_t FrameElapsedMS();

    /// Whether `limitMs` have passed since the reading `preMs`, or the whole phase is over budget.
    static bool CheckCostTimeOverflow(std::int64_t preMs, std::int64_t limitMs);
};
