#pragma once

#include <optional>

inline namespace Engine {

/// The engine's clocks, in seconds since start-up. Main thread.
class Time {
public:
    /// Scaled, and at most a third of a second before scaling. Inside a fixed step: that step.
    static float GetDeltaTime();
    /// Neither scaled nor clamped.
    static float GetUnscaledDeltaTime();

    /// Scaled time at the start of the frame. Inside a fixed step: the time of that step.
    static float GetTime() { return static_cast<float>(GetPreciseTime()); }
    static double GetPreciseTime();
    static float GetUnscaledTime() { return static_cast<float>(GetPreciseUnscaledTime()); }
    static double GetPreciseUnscaledTime();

    /// Goes on within a frame, unless a frame time is set.
    static float GetRealtimeSinceStartup();

    /// 0 before the first frame.
    static int GetFrameCount();

    static float GetTimeScale();
    /// Clamped to 0..100.
    static void SetTimeScale(float scale);

    static float GetFixedDeltaTime();
    /// Clamped to 0.001..10.
    static void SetFixedDeltaTime(float seconds);

    /// With a frame time, every clock advances by exactly that much a frame and frames do not
    /// wait. Without one the clocks follow the machine's.
    static void SetFrameTime(std::optional<float> seconds);
    static bool HasFrameTime();

private:
    friend class Loop;

    static void BeginFrame();
    /// Enters the next fixed step that is due, or returns to frame time.
    static bool NextFixedStep();
};

} // namespace Engine
