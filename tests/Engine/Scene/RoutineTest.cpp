/*
 * Checks when coroutines started on a component resume, and how they end. Note adds the frame
 * number to each event, so the journal shows both order and timing. Clean-up is made visible by
 * ScopeExit, which writes its note when a coroutine ends or is destroyed.
 */
#include "Engine/Base/ScopeExit.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Time.h"
#include "Support/ExpectedLog.h"
#include "Support/Frames.h"

#include <gtest/gtest.h>

using Testing::RunFrames;

namespace {

std::string journal;

void Note(const std::string& event) {
    journal += event + std::to_string(Time::GetFrameCount()) + " ";
}

// Makes Complete public, so that a test decides when the operation ends.
struct Work : AsyncOperation {
    using AsyncOperation::Complete;
};

Routine Waits(Ref<Work> work) {
    Note("first");
    co_await NextFrame{};
    Note("frame");
    co_await WaitForEndOfFrame{};
    Note("end");
    co_await WaitForSeconds{0.1f};
    Note("seconds");
    co_await work;
    Note("work");
}

// The parameters are taken by value and live in the coroutine's own frame, so the clean-up may
// hold name by reference. The loop has no end of its own: the routine must be stopped or eachFrame
// must throw.
Routine Forever(std::string name, Action eachFrame = {}) {
    const ScopeExit cleanUp([&name] { Note(name); });
    while (true) {
        co_await NextFrame{};
        eachFrame();
    }
}

Routine Around(Routine inner) {
    const ScopeExit cleanUp([] { Note("outer"); });
    co_await inner;
    // Reached only if inner ends normally, which it does in none of these tests.
    Note("after");
}

Component& NewOwner() {
    return SceneObject::Create()->GetTransform();
}

TEST(Routine, RunsItsFirstStepAtOnceAndResumesOnTime) {
    const auto work = MakeRef<Work>();
    Time::SetTimeScale(0.5f);
    const Routine routine = NewOwner().StartRoutine(Waits(work));
    RunFrames(15);
    work->Complete();
    RunFrames();
    // At half speed 0.1 seconds take ten frames of 0.02, from frame 1 to 11. The work completes
    // after frame 15, but the routine resumes in frame 16 and not inside Complete.
    EXPECT_EQ(journal, "first0 frame1 end1 seconds11 work16 ");
    EXPECT_TRUE(routine.IsDone());
}

TEST(Routine, EveryWayOfStoppingRunsTheCleanUp) {
    Component& owner = NewOwner();
    owner.StartRoutine(Forever("named"), "name");
    owner.StartRoutine(Around(Forever("inner"))).Stop();
    owner.StopRoutine("name");
    owner.StartRoutine(Forever("hidden"));
    owner.GetSceneObject().SetActive(false);
    EXPECT_EQ(std::exchange(journal, {}), "inner0 outer0 named0 hidden0 ");

    Testing::ExpectError("inactive object");
    // The routine is refused before its body runs, so "never" leaves no note.
    EXPECT_TRUE(owner.StartRoutine(Forever("never")).IsDone());

    // From inside, where the coroutine cannot be destroyed until it waits again.
    owner.GetSceneObject().SetActive(true);
    owner.StartRoutine(
        Around(Forever("inner", [&] { Object::DestroyImmediate(owner.GetSceneObject()); })));
    RunFrames(3);
    EXPECT_EQ(journal, "inner1 outer1 ");
}

TEST(Routine, AnExceptionEndsTheRoutinesThatAwaitItAndIsLoggedOnce) {
    // One error is expected for two nested routines: the exception passes from inner through the
    // waiting outer one, running both clean-ups and skipping "after".
    Testing::ExpectError("boom");
    NewOwner().StartRoutine(Around(Forever("inner", [] { throw std::runtime_error("boom"); })));
    RunFrames(2);
    EXPECT_EQ(journal, "inner1 outer1 ");
}

TEST(Routine, ADelayedCallFiresOnAnInactiveObjectButNotOnADestroyedOne) {
    Component& inactive = NewOwner();
    Component& destroyed = NewOwner();
    inactive.Invoke([] { Note("inactive"); }, 0.1f);
    destroyed.Invoke([] { Note("destroyed"); }, 0.1f);
    inactive.GetSceneObject().SetActive(false);
    Object::Destroy(destroyed.GetSceneObject());
    RunFrames(10);
    // 0.1 seconds at 0.02 a frame are up in frame 5.
    EXPECT_EQ(journal, "inactive5 ");
}

} // namespace
