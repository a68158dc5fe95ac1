/*
 * Drives the engine loop by hand with a set game time for each frame, so results do not depend on
 * the machine's speed.
 */
#include "Support/Frames.h"

#include "Engine/Math/Scalar.h"
#include "Engine/Scene/Loop.h"
#include "Engine/Scene/Time.h"

#include <chrono>
#include <thread>

namespace Testing {

void RunFrames(int count, float secondsEach) {
    Time::SetFrameTime(secondsEach);
    for (int frame = 0; frame < count; ++frame) {
        Loop::RunFrame();
    }
}

void RunSeconds(float seconds) {
    // One second makes 1 / 0.02 = 50 frames.
    RunFrames(RoundToInt(seconds / frameTime));
}

bool RunUntil(const Callback<bool()>& condition) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + minutes(1);
    // Tested before the first frame, so a condition that already holds runs none.
    while (!condition()) {
        if (steady_clock::now() > deadline) {
            return false;
        }
        RunFrames();
        // Gives other threads real time to work between frames.
        std::this_thread::sleep_for(microseconds(500));
    }
    return true;
}

} // namespace Testing
