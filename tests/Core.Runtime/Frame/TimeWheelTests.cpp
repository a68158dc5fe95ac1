/*
 * Checks when timers fire, in steps of 20 ms, and that handlers may change the wheel while it
 * runs. A delay becomes delay / 20 + 1 ticks, so a timer never fires before its delay is over. Ids
 * count from 1 in order of adding, which lets the tests name timers by number.
 */
#include "Core.Runtime/Frame/TimeWheel.h"
#include "Engine/Math/Random.h"
#include "Support/ExpectedLog.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Delays of 19, 0 and -5 are due at tick 1, and 20 at tick 2. The next second ends at tick 51,
// which takes in 999 (tick 50) and 1019 (tick 51) but not 1020 (tick 52).
TEST(TimeWheel, DueTimersFireByTickThenInOrderOfAdding) {
    TimeWheel wheel;
    std::vector<int> fired;
    for (const int delay : {20, 19, 0, -5, 999, 1019, 1020}) {
        wheel.Add(delay, [&](int id) { fired.push_back(id); });
    }
    wheel.Tick(0.02f);
    EXPECT_EQ(fired, (std::vector{2, 3, 4}));
    wheel.Tick(1);
    EXPECT_EQ(fired, (std::vector{2, 3, 4, 1, 5, 6}));
}

// Frames of up to minutes carry every wheel through its cascades, many of them in mid-frame.
TEST(TimeWheel, NoTimerIsEarlyOrLateHoweverLongTheFrames) {
    TimeWheel wheel;
    Random random(3);
    std::map<int, int> dueTicks;
    int frameStart = 0;
    int now = 0;
    const Callback<void(int)> check = [&](int id) {
        EXPECT_TRUE(dueTicks.at(id) > frameStart && dueTicks.at(id) <= now);
        dueTicks.erase(id);
    };
    for (int frame = 0; frame < 3000 || !dueTicks.empty(); ++frame) {
        // Makes a timer that never fires fail the test instead of looping for ever.
        ASSERT_LT(frame, 100'000);
        if (frame < 3000) {
            // The random shift spreads the delays over all magnitudes, from a few milliseconds to
            // days.
            const int delay = random.Range(0, 2 << random.Range(0, 29));
            dueTicks[wheel.Add(delay, check)] = now + delay / 20 + 1;
        }
        // Cancels an earlier timer only if it is still pending. Its entry is gone from the map, so
        // a later call would not find it.
        if (frame % 7 == 0 && dueTicks.erase(frame / 2)) {
            wheel.Remove(frame / 2);
        }
        const int halfSeconds = random.Range(0, 2 << random.Range(0, 10));
        // Half a second is exactly 25 ticks and exact as a float, so no rounding blurs the
        // expected tick.
        frameStart = std::exchange(now, now + halfSeconds * 25);
        wheel.Tick(static_cast<float>(halfSeconds) / 2);
    }
}

TEST(TimeWheel, HandlersMayCancelAddAndThrow) {
    TimeWheel wheel;
    std::string trace;
    // The handler returns true, but having removed itself it must not repeat. The timer it removes
    // is due in the same tick and must not run, and the one it adds waits for the next Tick call.
    wheel.Add(0, 20, [&](int id) {
        wheel.Remove(id);
        wheel.Remove(id + 1);
        wheel.Add(0, [&] { trace += 'c'; });
        return true;
    });
    wheel.Add(0, [&] { trace += 'x'; });
    wheel.Add(0, [] { throw std::runtime_error("bad handler"); });
    wheel.Add(0, [&] { trace += 'b'; });
    Testing::ExpectError("bad handler");
    wheel.Tick(1);
    EXPECT_EQ(trace, "b");
    wheel.Tick(1);
    wheel.Tick(1);
    EXPECT_EQ(trace, "bc");
}

TEST(TimeWheel, OldTimersKeepTheirOrderThroughAStormOfCancellations) {
    TimeWheel wheel;
    std::vector<int> fired;
    for (int i = 0; i < 3; ++i) {
        wheel.Add(9000, [&](int id) { fired.push_back(id); });
    }
    for (int i = 0; i < 5000; ++i) {
        wheel.Remove(wheel.Add(9000, [] { ADD_FAILURE(); }));
    }
    wheel.Remove(2);
    wheel.Tick(10);
    EXPECT_EQ(fired, (std::vector{1, 3}));
}

// A period of 50 ms is 50 / 20 + 1 = 3 ticks, hence 1, 4 and 7. The third call returns false, and
// the loop goes on to tick 19 to show that no more follow.
TEST(TimeWheel, APeriodicTimerGoesOnUntilItSaysNo) {
    TimeWheel wheel;
    std::vector<int> ticks;
    int tick = 0;
    wheel.Add(0, 50, [&](int) {
        ticks.push_back(tick);
        return ticks.size() < 3;
    });
    while (++tick < 20) {
        wheel.Tick(0.02f);
    }
    EXPECT_EQ(ticks, (std::vector{1, 4, 7}));
}

} // namespace
