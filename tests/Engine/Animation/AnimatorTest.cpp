/*
 * Steps an Animator through a small state machine and reads off its state, its progress and the
 * position of its object. Each clip holds the object at an x of its own, so x tells which clip
 * plays, and a value between two of them tells how far a fade has come. Events reach the tests
 * through an EventLog on the same object. The last test loads faulty controllers and checks the
 * error texts.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/EventLog.h"
#include "Engine/Render/Props.h"
#include "Engine/Scene/Transform.h"
#include "Support/Authoring.h"
#include "Support/ExpectedLog.h"
#include "Support/Frames.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

using namespace Testing;

namespace {

/// Holds its object at `x`.
Ref<AnimationClip> Pose(const char* name, int x, float length, const char* wrapMode) {
    // Doubled braces are literal ones to fmt. The placeholders take length, wrap mode and x in
    // that order, which is not the order of the parameters.
    return Author<AnimationClip>(name, fmt::format(R"({{"length": {}, "wrapMode": "{}",
            "tracks": [{{"localPosition": [[0, [{}, 0, 0]]]}}]}})",
                                                   length, wrapMode, x));
}

class Soldier : public testing::Test {
protected:
    Soldier() {
        // The clips are authored before the controller that names them, and the controller before
        // the Animator that names it.
        Pose("idle", 0, 2, "Loop");
        Pose("north", 10, 1, "Loop");
        Pose("south", 20, 4, "Loop");
        Pose("attack", 30, 1, "Once")->AddEvent({0, "Note", "hit"});
        // Idle fades to Walk over 1 s, while the other transitions give no duration. Attack's way
        // back has no condition and is taken when the clip ends. At speed 2 its clip of 1 s lasts
        // 0.5 s.
        Author<AnimatorController>("soldier", R"({
            "parameters": {"moving": "Bool", "facing": "Float", "strike": "Trigger", "life": "Int"},
            "states": [
                {"name": "Idle", "clip": "idle",
                 "transitions": [{"to": "Walk", "when": ["moving"], "duration": 1}]},
                {"name": "Walk", "clips": ["north", "south"], "selectBy": "facing",
                 "transitions": [{"to": "Idle", "when": ["!moving"]}]},
                {"name": "Attack", "clip": "attack", "speed": 2, "transitions": [{"to": "Idle"}]},
                {"name": "Dead"}],
            "fromAnyState": [{"to": "Dead", "when": ["life <= -1"]},
                             {"to": "Attack", "when": ["strike", "life == 0"]}]})");
        animator = Spawn<Animator>(R"({"controller": "soldier"})");
        log = animator->GetSceneObject().AddComponent<EventLog>();
    }

    float GetX() const { return animator->GetTransform().GetLocalPosition().x; }
    std::string GetState() const { return animator->GetCurrentStateInfo().name; }
    float GetProgress() const { return animator->GetCurrentStateInfo().normalizedTime; }

    Handle<Animator> animator;
    Handle<EventLog> log;
};

} // namespace

TEST_F(Soldier, FadesIntoTheClipThatItsParameterSelectsAndKeepsItsStrideOnATurn) {
    animator->SetBool("moving", true);
    RunFrames(2, 0.25f);
    EXPECT_EQ(GetState(), "Walk");
    // The first frame starts the fade and the second brings it to 0.25 s of 1 s, a quarter of the
    // way from 0 to 10. The state entered already counts as the current one during the fade.
    EXPECT_EQ(GetX(), 2.5f);
    RunFrames(4, 0.25f);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_EQ(GetX(), 10);

    // Walk has two clips, so a value far past the end selects the last one.
    animator->SetFloat("facing", 99);
    animator->Advance(0);
    EXPECT_EQ(GetX(), 20);
    // Walk has run for five frames of 0.25 s on a clip of 1 s. The change to the clip of 4 s keeps
    // this progress instead of starting again or converting the seconds.
    EXPECT_EQ(GetProgress(), 1.25f);

    animator->SetBool("moving", false);
    RunFrames();
    EXPECT_EQ(GetX(), 0);
}

TEST_F(Soldier, ATriggerIsUsedOnceAndTheEventAtTheStartFiresAtOnce) {
    // The second strike comes while Attack still plays; it enters the state anew, so the event at
    // time 0 fires again.
    for (int strike = 0; strike < 2; ++strike) {
        animator->SetTrigger("strike");
        RunFrames(1, 0.25f);
        EXPECT_EQ(log->Take(), "hit");
    }
    EXPECT_EQ(animator->GetCurrentStateInfo().length, 0.5f);
    // The frame that entered Attack left it at its start. This one brings it to 0.25 s of 0.5 s,
    // and the next one reaches the end and leaves for Idle.
    RunFrames(1, 0.25f);
    EXPECT_EQ(GetState(), "Attack");
    RunFrames(1, 0.25f);
    EXPECT_EQ(GetState(), "Idle");
    EXPECT_EQ(log->Take(), "");

    animator->SetInteger("life", -1);
    RunFrames(3, 0.25f);
    EXPECT_EQ(GetState(), "Dead");
    EXPECT_EQ(GetProgress(), 0.5f) << "a lasting condition does not enter the state again";

    animator->GetSceneObject().SetActive(false);
    animator->GetSceneObject().SetActive(true);
    RunFrames();
    // Life was -1 before the object was switched off. Had that value been kept, the transition
    // from any state would lead to Dead again, so the parameters start afresh along with the
    // state.
    EXPECT_EQ(GetState(), "Idle");
}

TEST_F(Soldier, WhileDisabledItMovesOnlyByHand) {
    animator->SetEnabled(false);
    animator->speed = 2;
    animator->CrossFade("Attack", 0.25f);
    RunFrames(9);
    EXPECT_EQ(GetProgress(), 0);
    animator->Advance(0.125f);
    // Halfway through the fade from 0 to 30. The progress below is 0.125 s times 2 for the
    // animator and 2 for the state, which is 0.5 s of a clip of 1 s.
    EXPECT_EQ(GetX(), 15);
    EXPECT_EQ(GetProgress(), 0.5f);

    animator->Play("Idle", 0.25f);
    // Playing the state that is already current, without giving a time, does not rewind it.
    animator->Play("Idle");
    EXPECT_EQ(GetProgress(), 0.25f);
    animator->CrossFade("", 0, 0.75f);
    EXPECT_EQ(GetProgress(), 0.75f);

    ExpectWarning("has no state 'Fly'");
    animator->Play("Fly");
    animator->SetBool("flying", true);
}

TEST_F(Soldier, AnOverrideControllerPlaysItsOwnClipsInTheSameStates) {
    const auto spear = Pose("spear", 77, 3, "Once");
    const auto spearman = Author<AnimatorController>(
        "spearman", R"({"base": "soldier", "overrides": {"attack": "spear"}})");
    // The clips keep the order of the base controller, so the replacement stands last, where
    // "attack" was. Clips without a replacement are still listed as overrides, with that side
    // null.
    EXPECT_EQ(spearman->GetAnimationClips().back(), spear);
    EXPECT_FALSE(spearman->GetOverrides().front().replacement);
    EXPECT_EQ(spearman->GetOverrides().back().original->GetName(), "attack");
    EXPECT_TRUE(animator->GetController()->GetOverrides().empty());

    animator->SetController(spearman);
    animator->SetTrigger("strike");
    RunFrames();
    EXPECT_EQ(GetX(), 77);
}

TEST_F(Soldier, AnEventMayStepItAgainOrTakeItsControllerAway) {
    // The callback steps the animator from within its own step. The event must not fire again for
    // that, or the callback would call itself without end.
    log->onEvent = [&] {
        animator->Play("Attack");
        animator->Advance(0);
    };
    animator->Play("Attack");
    RunFrames();
    EXPECT_EQ(log->Take(), "hit");

    log->onEvent = [&] { animator->SetController(nullptr); };
    RunFrames(2);
    EXPECT_EQ(GetState(), "");
}

TEST_F(Soldier, OutOfSightItsCullingModeDecidesWhatGoesOn) {
    // The square gives the animator something to draw, and the test sets up no camera that could
    // see it.
    AddSquare(Color::White())->GetTransform().SetParent(animator->GetTransform());
    animator->Play("Walk");
    animator->SetBool("moving", true);
    animator->cullingMode = AnimatorCullingMode::CullCompletely;
    RunFrames();
    EXPECT_EQ(GetProgress(), 0);
    animator->cullingMode = AnimatorCullingMode::CullUpdateTransforms;
    RunFrames();
    EXPECT_GT(GetProgress(), 0);
    // Time goes on in this mode but the pose is not written; otherwise Walk would have moved x
    // away from 0.
    EXPECT_EQ(GetX(), 0);
}

TEST(AnimatorController, NamesWhatIsWrongWithItsFile) {
    // The parts of a condition are separated by spaces, so "x>1" is taken whole as the name of a
    // parameter.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"fromAnyState": [{"to": "Fly"}]})", "no state 'Fly'"},
        {R"({"states": [{"name": "A", "transitions": [{"to": "A", "when": ["x>1"]}]}]})",
         "no parameter 'x>1'"},
        {R"({"fromAnyState": [{"when": ["x > fast"]}]})", "ends with a number"},
        {R"({"states": [{"name": "A"}, {"name": "A"}]})", "name of its own"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT([&] { Author<AnimatorController>("bad", each.first); },
                    testing::ThrowsMessage<std::exception>(testing::HasSubstr(each.second)));
    }
}
