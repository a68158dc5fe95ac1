/*
 * Steps tweens and sequences through simulated frames and checks their values, callback order and
 * lifetimes. A tween begins in the pass after its creation, so the options chained to it still
 * apply, and RunFrames then drives it. Callbacks made by Note add letters to one shared trace,
 * which is compared as a whole and therefore has to be empty when a test begins. Where no ease is
 * set, values follow OutQuad.
 */
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Time.h"
#include "Engine/Tween/CatmullRomPath.h"
#include "Engine/Tween/Tweens.h"
#include "Support/ExpectedLog.h"
#include "Support/Frames.h"

#include <gtest/gtest.h>

namespace {

using Floats = std::vector<float>;

std::string trace;

TweenCallback Note(char letter) {
    return [letter] { trace += letter; };
}

// A quarter is exact in binary, so sums of frames meet durations such as 0.5 or 1 exactly, without
// rounding that could shift an end to the next frame.
void RunQuarters(int count) {
    Testing::RunFrames(count, 0.25f);
}

Handle<Transform> NewTransform() {
    return SceneObject::Create()->GetTransform();
}

TEST(Ease, EveryEaseRunsFromZeroToOneWithoutAJump) {
    for (const auto& [name, value] : DescribeEnum(Ease()).GetEntries()) {
        float previous = 0;
        for (int step = 0; step <= 10'000; ++step) {
            const float progress = EvaluateEase(static_cast<Ease>(value), step / 10'000.0f);
            // The exchange compares with the old value while storing the new one. As previous
            // starts at 0, the first step also checks that the ease begins there.
            ASSERT_NEAR(std::exchange(previous, progress), progress, 0.02f) << name;
        }
        EXPECT_EQ(previous, 1) << name;
    }
    // In the second half the cubic is 1 - 4 * 0.25^3 = 0.9375. OutBack is above 1 on the next line
    // because it overshoots before it settles.
    EXPECT_EQ(EvaluateEase(Ease::InOutCubic, 0.75f), 0.9375f);
    EXPECT_NEAR(EvaluateEase(Ease::OutBack, 0.58f), 1.1f, 1e-3f);
    EXPECT_NEAR(EvaluateEase(Ease::OutBounce, 0.5f), 0.765625f, 1e-5f);
}

TEST(Tween, EasesOutQuadAndEndsOnExactlyTheEndValue) {
    Floats values;
    const auto tween = Tweens::Value(16, 0.1f, 0.3f, [&](float value) { values.push_back(value); });
    tween->OnStart(Note('s'))->OnComplete(Note('c'))->OnKill(Note('k'));
    Testing::RunFrames(15);
    ASSERT_EQ(values.size(), 15u);
    // After 5 of 15 frames a third of the time has passed, and OutQuad gives 1 - (2/3)^2 = 5/9 of
    // the distance, 15.9.
    EXPECT_NEAR(values[4], 16 - 15.9f * 5 / 9, 1e-4f);
    EXPECT_EQ(values.back(), 0.1f);
    EXPECT_EQ(trace, "sck");
    EXPECT_TRUE(tween->IsComplete() && !tween->IsActive());
}

TEST(Tween, ReadsItsStartValueAfterTheDelay) {
    const auto transform = NewTransform();
    Tweens::Move(transform, {10, 0, 0}, 0.5f)->SetEase(Ease::Linear)->SetDelay(0.5f);
    RunQuarters(1);
    transform->SetPosition({6, 0, 0});
    RunQuarters(2);
    // The move starts at 0.5 seconds from 6 and is halfway at 0.75, so it is at 8. A start value
    // read at creation would give 5.
    EXPECT_EQ(transform->GetPosition().x, 8);
}

TEST(Tween, EvenNoTimeAtAllWaitsForTheNextPassAndOnlyUnscaledTimeGoesOnAtScaleZero) {
    Time::SetTimeScale(0);
    Tweens::DelayedCall(0.25f, Note('x'), false);
    Tweens::DelayedCall(
        0.25f, [] { Tweens::Value(0, 1, NAN, nullptr)->OnComplete(Note('b')); }, true);
    Tweens::DelayedCall(0, Note('a'), false);
    EXPECT_EQ(trace, "");
    // The unscaled call fires in this pass, but the tween it creates has to wait for the next one,
    // although a duration of NaN counts as no time. That is why b comes a frame after a.
    RunQuarters(1);
    EXPECT_EQ(trace, "a");
    RunQuarters(1);
    EXPECT_EQ(trace, "ab");
}

TEST(Tween, KillAndCompleteAreSafeFromCallbacksAndAfterTheEnd) {
    Floats values;
    const auto victim = Tweens::Value(0, 1, 1, nullptr)->OnComplete(Note('x'));
    const auto tween = Tweens::Value(0, 16, 1, [&](float value) { values.push_back(value); });
    tween->OnUpdate([=] { tween->Complete(); })->OnKill(Note('k'))->OnComplete([=] {
        trace += 'c';
        tween->Kill(true);
        victim->Kill();
    });
    RunQuarters(5);
    tween->Complete();
    // The first quarter gives 16 * 0.4375 = 7, then OnUpdate completes the tween, which adds 16.
    // The Kill inside OnComplete and the Complete after the end add no value and no second letter.
    EXPECT_EQ(values, (Floats{7, 16}));
    EXPECT_EQ(trace, "ck");
}

TEST(Tween, EndsQuietlyWithItsTargetAndIsKilledByIt) {
    const auto doomed = NewTransform();
    const auto kept = NewTransform();
    const auto lost = Tweens::Scale(doomed, {}, 1)->OnComplete(Note('x'))->OnKill(Note('x'));
    Tweens::Scale(kept, {2, 2, 2}, 1)->OnComplete(Note('c'));
    Tweens::DelayedCall(1, Note('d'), false);
    Object::DestroyImmediate(doomed->GetSceneObject());
    // A delayed call has no target, and null must not match it, or the d expected below would be
    // lost.
    EXPECT_EQ(Tweens::Kill(nullptr), 0);
    EXPECT_EQ(Tweens::Kill(kept, true), 1);
    EXPECT_EQ(kept->GetLocalScale().x, 2);
    RunQuarters(4);
    EXPECT_EQ(trace, "cd");
    EXPECT_FALSE(lost->IsActive());
}

TEST(Tween, AThrowingCallbackKillsOnlyItsTween) {
    Tweens::Value(0, 1, 1, [](float) {
        throw std::runtime_error("bad setter");
    })->OnKill(Note('k'));
    Tweens::DelayedCall(0, Note('a'), false);
    Testing::ExpectError("bad setter");
    RunQuarters(4);
    EXPECT_EQ(trace, "ka");
}

TEST(Tween, RotatesTheShorterWayUnlessToldOtherwise) {
    const auto shortest = NewTransform();
    const auto full = NewTransform();
    Tweens::Rotate(shortest, {0, 300, 0}, 0.5f)->SetEase(Ease::Linear);
    Tweens::Rotate(full, {0, 300, 0}, 0.5f, RotateMode::Full)->SetEase(Ease::Linear);
    RunQuarters(1);
    // The short way to 300 is 60 degrees backwards, so halfway is -30, read back as 330. Full goes
    // up through 150.
    EXPECT_NEAR(shortest->GetEulerAngles().y, 330, 1e-3f);
    EXPECT_NEAR(full->GetEulerAngles().y, 150, 1e-3f);
}

TEST(Tween, APathPassesItsPointsAtAnEvenSpeed) {
    const auto transform = NewTransform();
    Tweens::Path(transform, {{1, 1, 0}, {2, 0, 0}}, 0.5f)->SetEase(Ease::Linear);
    RunQuarters(1);
    EXPECT_EQ(transform->GetPosition(), (Vector3{1, 1, 0}));
    RunQuarters(1);
    EXPECT_TRUE(transform->GetPosition().Equals({2, 0, 0}));

    // The path is 10 long, so half the progress is at 5, although the middle point lies at 3.
    // Coinciding points leave no length to divide by and still have to give a finite position.
    EXPECT_NEAR(CatmullRomPath({{}, {3, 0, 0}, {10, 0, 0}}, 10).GetPoint(0.5f).x, 5, 0.05f);
    EXPECT_EQ(CatmullRomPath({{}, {}}, 0).GetPoint(0.5f), Vector3::Zero());
}

TEST(Sequence, ALongFramePlaysItsItemsInOrderEachFromWhereTheLastLeftOff) {
    const auto transform = NewTransform();
    Tweens::NewSequence()
        ->Append(Tweens::Move(transform, {4, 0, 0}, 0.05f)->OnComplete(Note('b')))
        ->Join(Tweens::Scale(transform, {}, 0.1f))
        ->AppendCallback(Note('c'))
        ->AppendInterval(0.05f)
        ->Append(Tweens::Move(transform, {8, 0, 0}, 0.2f)->SetEase(Ease::Linear))
        ->InsertCallback(0.01f, Note('a'))
        ->OnComplete(Note('d'));
    // One frame covers most of the sequence. The first move ends at 0.05, but the joined scale
    // lasts until 0.1, so c comes there, the interval ends at 0.15 and the second move runs until
    // 0.35. At 0.25 it is halfway from 4 to 8.
    RunQuarters(1);
    EXPECT_NEAR(transform->GetPosition().x, 6, 1e-4f);
    EXPECT_EQ(transform->GetLocalScale().x, 0);
    RunQuarters(1);
    // Items play in the order of their starts: the move starts at 0 and is run to its end, b,
    // before the callback at 0.01 adds a.
    EXPECT_EQ(trace, "bacd");
}

TEST(Sequence, LoopsReplayValuesAndCallbacks) {
    for (const auto& [type, expected, calls] :
         {std::tuple{LoopType::Restart, Floats{1, 5, 0, 1, 5, 9}, "aa"},
          {LoopType::Yoyo, Floats{1, 5, 9, 5, 1, 0}, "a"}}) {
        trace.clear();
        const auto transform = NewTransform();
        Tweens::NewSequence()
            ->AppendCallback(Note('a'))
            ->Append(Tweens::Move(transform, {1, 0, 0}, 0.25f))
            ->Append(Tweens::Move(transform, {9, 0, 0}, 0.5f)->SetEase(Ease::Linear))
            ->SetLoops(2, type);
        // A round lasts 0.75. With Restart the third frame already stands at the start of round
        // two, hence 0 instead of 9, and the callback is heard again. With Yoyo the values run
        // backwards, and the way back does not repeat the callback.
        for (const float x : expected) {
            RunQuarters(1);
            EXPECT_NEAR(transform->GetPosition().x, x, 1e-4f);
        }
        EXPECT_EQ(trace, calls);
    }
}

TEST(Sequence, RefusesCyclesAndStopsWhenKilledFromInside) {
    const auto inner = Tweens::NewSequence();
    const auto outer = Tweens::NewSequence();
    // The kill comes from an item of the inner sequence while the outer one is playing it, so both
    // the rest of inner and the rest of outer have to be dropped.
    inner->AppendCallback([=] { outer->Kill(); })->AppendCallback(Note('x'));
    outer->Append(inner)->AppendCallback(Note('x'));
    EXPECT_THROW(inner->Append(outer), std::logic_error);
    EXPECT_THROW(outer->Append(outer), std::logic_error);
    RunQuarters(2);
    EXPECT_EQ(trace, "");
}

TEST(Interpolate, IntegersSaturateAndTextsKeepCharactersWhole) {
    EXPECT_EQ(Interpolate(10u, 0u, 1.5f), 0u);
    // Near the top of the range a double cannot tell neighbouring integers apart, so the exact
    // middle shows that the result has not been rounded through one.
    EXPECT_EQ(Interpolate(INT64_MAX - 2, INT64_MAX, 0.5f), INT64_MAX - 1);
    EXPECT_EQ(Interpolate(std::string("abcd"), std::string("城😀x"), 0.5f), "城😀cd");
}

} // namespace
