/*
 * Keeps one set of clocks that `BeginFrame` moves on once a frame and the getters read.
 * `NextFixedStep` is then meant to be called until it gives false: each true advances fixed time
 * by one step and makes the scaled getters answer for that step, and the false returns them to
 * frame time.
 */
#include "Engine/Scene/Time.h"

#include "Engine/Math/Scalar.h"

#include <algorithm>
#include <chrono>

inline namespace Engine {

namespace {

using Clock = std::chrono::steady_clock;

// After a stall the game slows down, rather than catching up with a burst of fixed steps.
constexpr float longestDelta = 1.0f / 3;

struct Clocks {
    float scale = 1;
    float fixedDelta = 0.02f;
    std::optional<float> frameTime;

    int frameCount = 0;
    float delta = 0;
    float unscaledDelta = 0;
    double time = 0;
    double unscaledTime = 0;
    double fixedTime = 0;
    bool inFixedStep = false;
    Clock::time_point frameStart = Clock::now();
} clocks;

float SecondsSinceFrameStart(Clock::time_point now) {
    return std::chrono::duration<float>(now - clocks.frameStart).count();
}

} // namespace

float Time::GetDeltaTime() {
    return clocks.inFixedStep ? clocks.fixedDelta : clocks.delta;
}

float Time::GetUnscaledDeltaTime() {
    return clocks.unscaledDelta;
}

double Time::GetPreciseTime() {
    return clocks.inFixedStep ? clocks.fixedTime : clocks.time;
}

double Time::GetPreciseUnscaledTime() {
    return clocks.unscaledTime;
}

float Time::GetRealtimeSinceStartup() {
    const float inFrame = clocks.frameTime ? 0 : SecondsSinceFrameStart(Clock::now());
    return static_cast<float>(clocks.unscaledTime + inFrame);
}

int Time::GetFrameCount() {
    return clocks.frameCount;
}

float Time::GetTimeScale() {
    return clocks.scale;
}

void Time::SetTimeScale(float scale) {
    clocks.scale = Clamp(scale, 0.0f, 100.0f);
}

float Time::GetFixedDeltaTime() {
    return clocks.fixedDelta;
}

void Time::SetFixedDeltaTime(float seconds) {
    // The lower bound keeps the fixed steps finite: a step of 0 would stay due for ever.
    clocks.fixedDelta = Clamp(seconds, 0.001f, 10.0f);
}

void Time::SetFrameTime(std::optional<float> seconds) {
    clocks.frameTime = seconds;
}

bool Time::HasFrameTime() {
    return clocks.frameTime.has_value();
}

void Time::BeginFrame() {
    const Clock::time_point now = Clock::now();
    clocks.unscaledDelta = clocks.frameTime.value_or(SecondsSinceFrameStart(now));
    clocks.frameStart = now;
    // Clamped before scaling: a frame of 2 seconds at scale 3 gives a delta of 1, while unscaled
    // time still moves by 2.
    clocks.delta = std::min(clocks.unscaledDelta, longestDelta) * clocks.scale;
    clocks.unscaledTime += clocks.unscaledDelta;
    clocks.time += clocks.delta;
    ++clocks.frameCount;
}

bool Time::NextFixedStep() {
    // Five frames of 0.01 are a step of 0.05, though the floats fall just short.
    constexpr double rounding = 1e-6;
    // What is left over waits for later frames. From zero, a frame of 0.05 with steps of 0.02 runs
    // steps at 0.02 and 0.04, and 0.01 remains.
    clocks.inFixedStep = clocks.fixedTime + clocks.fixedDelta <= clocks.time + rounding;
    if (clocks.inFixedStep) {
        clocks.fixedTime += clocks.fixedDelta;
    }
    return clocks.inFixedStep;
}

} // namespace Engine
