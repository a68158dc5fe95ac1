/*
 * Drives the scheduler lists, the singletons and the main-thread queue, and checks which callbacks
 * ran and in what order. Callbacks append a letter to a shared string, so one expected string
 * states order, count and absence at once. Tests of the lists alone call OnUpdate themselves,
 * while the test of whole frames creates UnityMain first and lets the loop run the lists.
 */
#include "Core.Runtime/Frame/MainThreadActionQueue.h"
#include "Core.Runtime/Frame/ProfilerTools.h"
#include "Core.Runtime/Frame/SchedulerService.h"
#include "Core.Runtime/Frame/Singleton.h"
#include "Core.Runtime/Frame/UnityMain.h"
#include "Engine/Scene/Loop.h"
#include "Engine/Scene/Time.h"
#include "Support/ExpectedLog.h"
#include "Support/Frames.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// Most expectations are on the whole string, so it has to be empty when a test begins.
std::string trace;

Action Note(char letter) {
    return [letter] { trace += letter; };
}

// Writes '+' if Instance already returns the object inside OnCreate, and '?' if not. OnDispose
// calls Dispose again, so a disposal without a guard against re-entry would write more than one
// '-'.
struct Service final : Singleton<Service> {
    void OnCreate() override { trace += Instance() == this ? "+" : "?"; }
    void OnDispose() override {
        trace += '-';
        Dispose();
    }
    void Tick() { trace += 't'; }
};

// In the first pass the first callback removes itself and x and adds c, then a and b run: "ab".
// The second pass gives "abc". The empty action must do no harm.
TEST(SchedulerService, ChangesDuringAPassNeitherSkipNorRepeatOthers) {
    const Action removedBeforeItsTurn = Note('x');
    Action once;
    once = [&] {
        SchedulerService::RemoveUpdate(once);
        SchedulerService::RemoveUpdate(removedBeforeItsTurn);
        SchedulerService::AddUpdate(Note('c'));
    };
    for (const Action& action : {once, Action(), Note('a'), removedBeforeItsTurn, Note('b')}) {
        SchedulerService::AddUpdate(action);
    }
    SchedulerService::OnUpdate();
    SchedulerService::OnUpdate();
    EXPECT_EQ(trace, "ababc");
}

// Callbacks built separately from the same object and method count as equal, and one removal takes
// only one of the two.
TEST(SchedulerService, AFreshCallbackRemovesOneOfItsEquals) {
    const auto service = MakeRef<Service>();
    SchedulerService::AddUpdate({service.Get(), &Service::Tick});
    SchedulerService::AddUpdate({service.Get(), &Service::Tick});
    SchedulerService::RemoveUpdate({service.Get(), &Service::Tick});
    SchedulerService::OnUpdate();
    EXPECT_EQ(trace, "t");
}

// The list x x x a c a shrinks to a c a and writes "aca". Without its first a it writes "ca"; with
// x added and the other a gone, "cx". The last removal finds nothing and must change nothing.
TEST(SchedulerService, RemovalTakesTheFirstEqualAfterTheGapsClose) {
    const Action a = Note('a');
    const Action x = Note('x');
    for (const Action& action : {x, x, x, a, Note('c'), a}) {
        SchedulerService::AddUpdate(action);
    }
    for (int i = 0; i < 3; ++i) {
        SchedulerService::RemoveUpdate(x);
    }
    SchedulerService::OnUpdate();
    SchedulerService::RemoveUpdate(a);
    SchedulerService::OnUpdate();
    SchedulerService::AddUpdate(x);
    SchedulerService::RemoveUpdate(a);
    SchedulerService::RemoveUpdate(a);
    SchedulerService::OnUpdate();
    EXPECT_EQ(trace, "acacacx");
}

// The first one listed goes without the index, and what is added is indexed later: any order of
// changes must still leave the list that a plain vector would.
TEST(SchedulerService, ChangesInAnyOrderLeaveWhatAPlainListWould) {
    const std::string letters = "abcdef";
    std::vector<Action> actions;
    for (const char letter : letters) {
        actions.push_back(Note(letter));
    }
    std::string expected;
    std::uint32_t seed = 7;
    for (int step = 0; step < 4'000; ++step) {
        seed = seed * 1'664'525 + 1'013'904'223;
        // The low bits of such a generator repeat after a few steps, so the pick comes from higher
        // ones.
        const std::size_t pick = (seed >> 8) % letters.size();
        // Often the first listed, as when objects end in the order they began.
        const char letter = !expected.empty() && seed % 3 == 0 ? expected.front() : letters[pick];
        if ((seed >> 16) % 2 == 0 || expected.size() < 3) {
            SchedulerService::AddUpdate(actions[pick]);
            expected += letters[pick];
        } else {
            // The letter may be absent from the list, and then both lists must stay as they are.
            SchedulerService::RemoveUpdate(actions[letters.find(letter)]);
            if (const auto at = expected.find(letter); at != expected.npos) {
                expected.erase(at, 1);
            }
        }
        if ((seed >> 20) % 16 == 0) {
            trace.clear();
            SchedulerService::OnUpdate();
            ASSERT_EQ(trace, expected) << "after step " << step;
        }
    }
}

// A frame of 0.25 s holds two fixed steps of 0.125 s, so each frame writes "ffu" and then "l". The
// exception keeps x from running but not the late list, and it is logged once in each of the two
// frames.
TEST(UnityMain, AThrowingCallbackEndsOnlyItsOwnListsPass) {
    UnityMain::Instance();
    Time::SetFixedDeltaTime(0.125f);
    SchedulerService::AddLateUpdate(Note('l'));
    SchedulerService::AddUpdate(Note('u'));
    SchedulerService::AddUpdate([] { throw std::runtime_error("broken manager"); });
    SchedulerService::AddUpdate(Note('x'));
    SchedulerService::AddFixedUpdate(Note('f'));
    Testing::ExpectError("broken manager", 2);
    Testing::RunFrames(2, 0.25f);
    EXPECT_EQ(trace, "ffulfful");
    EXPECT_EQ(UnityMain::GetRealTimeFrame(), 0.5f);
}

TEST(UnityMain, QuitDisposesTheSingletonsAndEmptiesTheLists) {
    UnityMain::Instance();
    EXPECT_EQ(Service::Instance(), Service::Instance());
    SchedulerService::AddUpdate(Note('x'));
    Loop::Shutdown();
    SchedulerService::OnUpdate();
    EXPECT_EQ(trace, "+-");
    EXPECT_FALSE(Service::IsCreated() || UnityMain::IsCreated());
}

// Holding the first instance keeps its memory in use, so the new one cannot have the same address.
// The second Dispose must add no '-'.
TEST(Singleton, DisposalMakesRoomForANewInstance) {
    const Ref<Service> first = Service::Instance();
    first->Dispose();
    first->Dispose();
    EXPECT_NE(Service::Instance(), first);
    AllSingleton::DisposeAll();
    EXPECT_EQ(trace, "+-+-");
}

// Destroying the second component must not clear the registered instance; destroying the first
// one's object must let Instance make a new one.
TEST(MonoSingleton, ASecondComponentDoesNotTakeOver) {
    const Handle<UnityMain> first = UnityMain::Instance();
    EXPECT_EQ(first->GetName(), "Singleton");
    Object::DestroyImmediate(SceneObject::Create()->AddComponent<UnityMain>());
    EXPECT_EQ(UnityMain::Instance(), first);

    Object::DestroyImmediate(first->GetSceneObject());
    EXPECT_TRUE(UnityMain::Instance());
}

// The nested Process must not run the action that called it again, and c, added during the pass,
// waits for the next one.
TEST(MainThreadActionQueue, ReentryRunsNothingTwiceAndNewActionsWait) {
    MainThreadActionQueue::Add([] {
        MainThreadActionQueue::Process();
        MainThreadActionQueue::Add(Note('c'));
    });
    MainThreadActionQueue::Add(Note('a'));
    MainThreadActionQueue::Add(Note('b'));
    MainThreadActionQueue::Process();
    EXPECT_EQ(trace, "ab");
    MainThreadActionQueue::Process();
    EXPECT_EQ(trace, "abc");
}

// The throwing action is gone from the queue after it fails, while a and b stay.
TEST(MainThreadActionQueue, AnExceptionOrASpentBudgetLeavesTheRestQueued) {
    MainThreadActionQueue::Add([] { throw std::runtime_error("failed"); });
    MainThreadActionQueue::Add(Note('a'));
    MainThreadActionQueue::Add(Note('b'));
    EXPECT_THROW(MainThreadActionQueue::Process(), std::runtime_error);

    ProfilerTools::FrameBegin();
    // Uses up the frame's time budget. Process still runs one action, so a queue under constant
    // load keeps moving.
    while (ProfilerTools::FrameElapsedMS() < ProfilerTools::kFrameAvgMs) {
        std::this_thread::yield();
    }
    MainThreadActionQueue::Process();
    EXPECT_EQ(trace, "a");
    MainThreadActionQueue::Process();
    EXPECT_EQ(trace, "ab");
}

// The temporary jthread joins at the end of its statement, so the action waits until the other
// thread has added. This would deadlock if Process held the queue's lock while running actions.
TEST(MainThreadActionQueueThreaded, AnActionMayWaitForAThreadThatAdds) {
    MainThreadActionQueue::Add([] { std::jthread([] { MainThreadActionQueue::Add(Note('a')); }); });
    MainThreadActionQueue::Process();
    MainThreadActionQueue::Process();
    EXPECT_EQ(trace, "a");
}

} // namespace
