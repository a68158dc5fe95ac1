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

std::string trace;

Action Note(char letter) {
    return [letter] { trace += letter; };
}

struct Service final : Singleton<Service> {
    void OnCreate() override { trace += Instance() == this ? "+" : "?"; }
    void OnDispose() override {
        trace += '-';
        Dispose();
    }
    void Tick() { trace += 't'; }
};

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

TEST(SchedulerService, AFreshCallbackRemovesOneOfItsEquals) {
    const auto service = MakeRef<Service>();
    SchedulerService::AddUpdate({service.Get(), &Service::Tick});
    SchedulerService::AddUpdate({service.Get(), &Service::Tick});
    SchedulerService::RemoveUpdate({service.Get(), &Service::Tick});
    SchedulerService::OnUpdate();
    EXPECT_EQ(trace, "t");
}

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

TEST(Singleton, DisposalMakesRoomForANewInstance) {
    const Ref<Service> first = Service::Instance();
    first->Dispose();
    first->Dispose();
    EXPECT_NE(Service::Instance(), first);
    AllSingleton::DisposeAll();
    EXPECT_EQ(trace, "+-+-");
}

TEST(MonoSingleton, ASecondComponentDoesNotTakeOver) {
    const Handle<UnityMain> first = UnityMain::Instance();
    EXPECT_EQ(first->GetName(), "Singleton");
    Object::DestroyImmediate(SceneObject::Create()->AddComponent<UnityMain>());
    EXPECT_EQ(UnityMain::Instance(), first);

    Object::DestroyImmediate(first->GetSceneObject());
    EXPECT_TRUE(UnityMain::Instance());
}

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

TEST(MainThreadActionQueue, AnExceptionOrASpentBudgetLeavesTheRestQueued) {
    MainThreadActionQueue::Add([] { throw std::runtime_error("failed"); });
    MainThreadActionQueue::Add(Note('a'));
    MainThreadActionQueue::Add(Note('b'));
    EXPECT_THROW(MainThreadActionQueue::Process(), std::runtime_error);

    ProfilerTools::FrameBegin();
    while (ProfilerTools::FrameElapsedMS() < ProfilerTools::kFrameAvgMs) {
        std::this_thread::yield();
    }
    MainThreadActionQueue::Process();
    EXPECT_EQ(trace, "a");
    MainThreadActionQueue::Process();
    EXPECT_EQ(trace, "ab");
}

TEST(MainThreadActionQueueThreaded, AnActionMayWaitForAThreadThatAdds) {
    MainThreadActionQueue::Add([] { std::jthread([] { MainThreadActionQueue::Add(Note('a')); }); });
    MainThreadActionQueue::Process();
    MainThreadActionQueue::Process();
    EXPECT_EQ(trace, "a");
}

} // namespace
