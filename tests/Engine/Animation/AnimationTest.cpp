/*
 * Runs clips authored as JSON through simulated frames and compares the poses and events they
 * leave with values worked out by hand. The fixture's animated object also carries an EventLog,
 * which joins the event parameters into one string, so a single comparison covers both which
 * events fired and their order. The last test builds a small hierarchy and animates several kinds
 * of component through track paths.
 */
#include "Engine/Animation/Animation.h"
#include "Engine/Animation/EventLog.h"
#include "Engine/Render/Props.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Support/Authoring.h"
#include "Support/ExpectedLog.h"
#include "Support/Frames.h"

#include <gtest/gtest.h>

using namespace Testing;

namespace {

class Slide : public testing::Test {
protected:
    float GetX() const { return animation->GetTransform().GetLocalPosition().x; }

    // The event at 0.1 is listed last but is expected between the other two: events fire by their
    // time, not in the order written.
    Ref<AnimationClip> clip = Author<AnimationClip>("slide", R"({
        "tracks": [{"localPosition": [[0, [0, 0, 0]], [0.25, [1, 0, 0]]]}],
        "events": [{"time": 0, "functionName": "Note", "stringParameter": "<"},
                   {"time": 0.25, "functionName": "Note", "stringParameter": ">"},
                   {"time": 0.1, "functionName": "Note", "stringParameter": "m"}]})");
    // Members are initialised in the order declared, so the clip exists before it is looked up by
    // name here, and the two members below can use the animation.
    Handle<Animation> animation = Spawn<Animation>(R"({"clip": "slide"})");
    Handle<EventLog> log = animation->GetSceneObject().AddComponent<EventLog>();
    Ref<AnimationState> state = animation->GetState("slide");
};

} // namespace

TEST_F(Slide, EachWrapModeGivesItsPoseAndItsEventsInOrder) {
    const struct {
        WrapMode mode;
        float speed;
        float x;
        bool plays;
        const char* events;
    } cases[] = {{WrapMode::Once, 1, 1, false, "<m>"},
                 {WrapMode::ClampForever, 1, 1, true, "<m>"},
                 {WrapMode::Loop, 1, 0.2f, true, "<m><m><"},
                 {WrapMode::Loop, -1, 0.8f, true, "<m<>m<>"},
                 {WrapMode::PingPong, 1, 0.2f, true, "<m>m<"}};
    for (const auto& [mode, speed, x, plays, events] : cases) {
        SCOPED_TRACE(EnumName(mode));
        // The clamped and looping cases are still playing when the next case begins, so each case
        // has to stop the animation before it starts over.
        animation->Stop();
        state->SetWrapMode(mode);
        state->speed = speed;
        animation->Play();
        // Two frames of 0.275 s make 0.55 s on a clip of 0.25 s. Looping forwards ends 0.05 s into
        // the third round, so x is 0.2; backwards it ends at 0.2 s, so x is 0.8. PingPong needs
        // 0.5 s there and back, which leaves 0.05 s and again 0.2.
        RunFrames(2, 0.275f);
        EXPECT_NEAR(GetX(), x, 1e-4f);
        EXPECT_EQ(animation->IsPlaying(), plays);
        EXPECT_EQ(log->Take(), events);
    }
}

TEST_F(Slide, SamplingShowsAPoseAtOnceAndADisabledStateHoldsIt) {
    state->SetNormalizedTime(0.5f);
    animation->Sample();
    state->enabled = false;
    RunFrames(3);
    EXPECT_EQ(GetX(), 0.5f);
    EXPECT_EQ(log->Take(), "");
    EXPECT_NE(Instantiate(animation)->GetState("slide"), state);
}

TEST_F(Slide, AnEventMayDestroyTheObjectAndOneWithoutAReceiverIsAnError) {
    // The callback runs inside the animation's own step, so the object disappears while its frame
    // is still being worked through.
    log->onEvent = [&] { Object::DestroyImmediate(animation->GetSceneObject()); };
    RunFrames(1, 0.3f);
    EXPECT_FALSE(animation);

    ExpectError("'Note' has no receiver");
    // This object is spawned without an EventLog, so nothing on it can take the event at time 0.
    Spawn<Animation>(R"({"clip": "slide"})");
    RunFrames();
}

TEST(AnimationClip, ReachesSpritesColoursAndWidgetsDownItsPaths) {
    const auto square = AddSquare(Color::White());
    const auto second = MakeRef<Sprite>(Texture2D::GetWhite(), Rect{0, 0, 1, 1});
    Provide("a", square->sprite);
    Provide("b", second);
    const auto clip = Author<AnimationClip>("all", R"({"tracks": [
        {"path": "Body", "frames": ["a", "b", "a"], "frameRate": 3, "interpolation": "Smooth",
         "color": [[0, "#000000"], [2, "#ff0000"]],
         "localEulerAngles": [[0, [0, 0, 0]], [1, [0, 400, 0]]]},
        {"path": "Body/Icon", "sprite": [[0.4, "b"]], "alpha": [[0, 1], [1, 0]],
         "anchoredPosition": [[0, [0, 0]], [1, [8, 4]]], "active": [[0, true], [0.5, false]]},
        {"path": "Missing", "localScale": [[0, [2, 2, 2]]]}]})");
    // The colour's last key at 2 s sets the length; three frames at 3 per second are over after 1
    // s.
    EXPECT_EQ(clip->GetLength(), 2);

    const auto animation = Spawn<Animation>(R"({"clip": "all"})");
    // The children are attached only after the animation was spawned, so their paths have to be
    // found later than that.
    const auto icon = SceneObject::Create("Icon")->AddComponent<Image>();
    square->SetName("Body");
    square->GetTransform().SetParent(animation->GetTransform());
    icon->GetTransform().SetParent(square->GetTransform());
    RunFrames(2, 0.25f);

    EXPECT_EQ(square->sprite, second);
    // Smooth easing at 0.5 s of 2 s, t = 0.25, gives 3t² - 2t³ = 0.1875 - 0.03125 = 0.15625.
    EXPECT_EQ(square->color, (Color{0.15625f, 0, 0}));
    // Half of 400 is 200: the angles are blended as plain numbers. The short way round to 40
    // degrees would give 20.
    EXPECT_NEAR(square->GetTransform().GetLocalEulerAngles().y, 200, 1e-3f);
    EXPECT_EQ(icon->GetSprite(), second);
    EXPECT_EQ(icon->GetColor().a, 0.5f);
    EXPECT_EQ(icon->GetComponent<RectTransform>()->GetAnchoredPosition(), (Vector2{4, 2}));
    EXPECT_FALSE(icon->GetSceneObject().IsActiveSelf());
}
