/*
 * Runs timers and background jobs through the scheduler, by whole frames or by disposing of it,
 * and checks what reaches the callbacks. Timers get ids from 1 in order of adding, so the list of
 * fired ids shows which delays ran out.
 */
#include "Core.Runtime/Frame/Sched.h"
#include "Core.Runtime/Frame/UnityMain.h"
#include "Engine/Scene/Time.h"
#include "Support/ExpectedLog.h"
#include "Support/Frames.h"

#include <gtest/gtest.h>

namespace {

// NaN and minus infinity fire at once, as ids 2 and 3. Two frames of 5 s do not yet release the 10
// s timer; the next frame does. The delay of 3e6 s is 3e9 ms, more than a 32-bit int holds, and
// must not fire early.
TEST(Sched, DelaysIgnoreTheTimeScaleAndSurviveAnyNumber) {
    UnityMain::Instance();
    Time::SetTimeScale(0);
    std::vector<int> fired;
    for (const float delay : {10.0f, NAN, -INFINITY, INFINITY, 3e6f}) {
        Sched::Instance()->Schedule(delay, [&](int id) { fired.push_back(id); });
    }
    Sched::Instance()->RemoveTimer(Sched::INVALID_TIMERID);
    Testing::RunFrames(2, 5);
    EXPECT_EQ(fired, (std::vector{2, 3}));
    Testing::RunFrames();
    EXPECT_EQ(fired, (std::vector{2, 3, 1}));
}

// Work that throws still hands 0 to its continuation, and missing work still runs its own. A -1 in
// the results would mean a call on the wrong thread.
TEST(SchedThreaded, ResultsComeBackInOrderOnTheMainThreadAlsoAfterFailures) {
    UnityMain::Instance();
    const Ref<Sched> sched = Sched::Instance();
    std::vector<int> results;
    const auto keep = [&](int result) { results.push_back(sched->IsMainThread() ? result : -1); };
    Testing::ExpectError("Exception Async Call :");
    Testing::ExpectError("Exception Call :", 2);

    sched->AsyncCall([] { throw std::runtime_error("job"); });
    sched->AsyncCall<int>([]() -> int { throw std::runtime_error("work"); }, keep);
    sched->AsyncCall<int>(nullptr, [](int) { throw std::runtime_error("continuation"); });
    sched->AsyncCall<int>([&] { return sched->IsMainThread() ? -1 : 7; }, keep);
    ASSERT_TRUE(Testing::RunUntil([&] { return results.size() == 2; }));
    EXPECT_EQ(results, (std::vector{0, 7}));
}

// Repeated because the outcome depends on thread timing. Dispose must finish the job, the job it
// adds and that one's continuation before it returns, as the continuation writes to a local of
// this round.
TEST(SchedThreaded, DisposalLosesNoJobAndFiresNoTimer) {
    for (int round = 0; round < 200; ++round) {
        const Ref<Sched> sched = Sched::Instance();
        int result = 0;
        sched->DelayedCall(0, [] { ADD_FAILURE(); });
        sched->AsyncCall(
            [&] { sched->AsyncCall<int>([] { return 1; }, [&](int one) { result = one; }); });
        sched->Dispose();
        ASSERT_EQ(result, 1);
    }
}

} // namespace
