/*
 * Measures on a steady clock, so a change of the system time cannot distort a budget.
 */
#include "Core.Runtime/Frame/ProfilerTools.h"

#include <chrono>
#include <optional>

namespace {

using Clock = std::chrono::steady_clock;

std::optional<Clock::time_point> phaseStart;

} // namespace

void ProfilerTools::FrameBegin() {
    phaseStart = Clock::now();
}

std::int64_t ProfilerTools::FrameElapsedMS() {
    return phaseStart ? (Clock::now() - *phaseStart) / std::chrono::milliseconds(1) : 0;
}

bool ProfilerTools::CheckCostTimeOverflow(std::int64_t preMs, std::int64_t limitMs) {
    const std::int64_t elapsed = FrameElapsedMS();
    // Started at 28 with a limit of 10, a drain stops at 33, not at 38.
    return elapsed - preMs >= limitMs || elapsed >= kFrameAvgMs;
}
