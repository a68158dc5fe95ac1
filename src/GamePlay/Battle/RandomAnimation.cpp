/*
 * Looks up one player on waking, chosen by `type`, and moves it to a random point at each
 * enabling. The player that was not chosen or not found stays null and is skipped.
 */
#include "GamePlay/Battle/RandomAnimation.h"

#include "Engine/Animation/Animation.h"
#include "Engine/Animation/AnimationState.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Base/FieldTable.h"
#include "Engine/Math/Random.h"
#include "Engine/Scene/SceneObject.h"

DEFINE_TYPE(RandomAnimation) {
    table.Field<&RandomAnimation::type>("type");
}

void RandomAnimation::Awake() {
    if (type == AnimationType::Animator) {
        animator = GetComponent<Animator>();
    } else if (const Handle<Animation> animation = GetComponent<Animation>();
               animation && animation->GetClipCount() > 0) {
        state = animation->GetStates().front();
    }
}

void RandomAnimation::OnEnable() {
    if (state) {
        // Normalized time counts in clip lengths: 0.25 starts a quarter of the way in.
        state->SetNormalizedTime(Random::Shared().Value());
    }
    if (animator) {
        animator->CrossFade("", 0, Random::Shared().Value());
    }
}
