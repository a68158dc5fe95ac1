/*
 * Plays an animator by the caller's time steps instead of the engine's own update: `Awake`
 * switches the animator off, and `OnUpdate` advances it by hand. The timed calls fit a state into
 * a wanted duration by setting the animator's overall speed, which stays until another call
 * changes it.
 */
#include "GamePlay/Battle/StepDrivenAnimatorController.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Base/FieldTable.h"
#include "Engine/Scene/SceneObject.h"

void StateLengthItem::Describe(FieldTable<StateLengthItem>& table) {
    table.Field<&StateLengthItem::Name>("Name").Field<&StateLengthItem::Length>("Length");
}

DEFINE_TYPE(StepDrivenAnimatorController) {
    table.Field<&StepDrivenAnimatorController::animator>("animator")
        .Field<&StepDrivenAnimatorController::stateLengthArray>("stateLengthArray");
}

namespace {

/// What stands for a length of 0 seconds.
constexpr float shortestTime = 0.001f;

/// The speed at which the state plays when it is told to pass in no time at all.
constexpr float heldSpeed = 0.001f;

} // namespace

void StepDrivenAnimatorController::Awake() {
    if (!animator) {
        animator = GetComponentInChildren<Animator>(true);
    }
    if (animator) {
        // An animator culled completely would stand still off screen, while the caller's steps
        // must count there too.
        if (animator->cullingMode == AnimatorCullingMode::CullCompletely) {
            animator->cullingMode = AnimatorCullingMode::AlwaysAnimate;
        }
        animator->SetEnabled(false);
    }
}

void StepDrivenAnimatorController::OnUpdate(float dt) {
    if (animator) {
        animator->Advance(dt);
    }
}

float StepDrivenAnimatorController::GetStateLength(const std::string& stateName) {
    BuildStateLengths();
    if (const auto found = stateLengthDict->find(stateName); found != stateLengthDict->end()) {
        return found->second;
    }
    // The listed lengths win. The fallback finds a clip only if it bears the state's own name.
    if (const Ref<AnimatorController> controller = animator ? animator->GetController() : nullptr) {
        for (const Ref<AnimationClip>& clip : controller->GetAnimationClips()) {
            if (clip && clip->GetName() == stateName) {
                return clip->GetLength();
            }
        }
    }
    return 0;
}

void StepDrivenAnimatorController::Play(const std::string& stateName) {
    if (animator) {
        // Clears a speed left by an earlier timed play.
        animator->speed = 1;
        animator->Play(stateName);
    }
}

void StepDrivenAnimatorController::Play(const std::string& stateName, float inTime) {
    if (!animator) {
        return;
    }
    if (inTime > 0) {
        // A state of 2 s asked to pass in 0.5 s plays at speed 4.
        animator->speed = GetStateLength(stateName) / inTime;
    } else {
        // A negative time means the state's natural pace.
        animator->speed = inTime == 0 ? heldSpeed : 1;
    }
    animator->CrossFade(stateName, 0.1f);
    // A step of zero lets the animator take up the cross-fade now, without moving time on.
    OnUpdate(0);
}

void StepDrivenAnimatorController::SetCurStateSpeed(const std::string& stateName, float b) {
    if (!animator) {
        return;
    }
    if (const AnimatorStateInfo state = animator->GetCurrentStateInfo(); state.IsName(stateName)) {
        // A length of 1.5 s with `b` at 3 gives speed 0.5. A state that is not the current one
        // leaves the speed alone.
        animator->speed = state.length / (b == 0 ? shortestTime : b);
    }
}

void StepDrivenAnimatorController::BuildStateLengths() {
    if (stateLengthDict) {
        return;
    }
    // Made even for an empty array, so that the table counts as built; later changes to the array
    // are not picked up.
    stateLengthDict.emplace();
    // Of two items with the same name the later one wins.
    for (const StateLengthItem& item : stateLengthArray) {
        (*stateLengthDict)[item.Name] = item.Length;
    }
}
