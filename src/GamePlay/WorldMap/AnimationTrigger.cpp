/*
 * Runs one countdown per animator and plays a random idle state when it expires, until a contact
 * with the main character takes over. `Awake` fills the list that `Update` and `OnContact` walk,
 * and both start states through `Play`, which also sets the next wait. The flag `enterTrggier`
 * links them: contacts set and clear it, and `Update` does nothing while it is set.
 */
#include "GamePlay/WorldMap/AnimationTrigger.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Base/FieldTable.h"
#include "Engine/Math/Random.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Time.h"

void AnimInfo::Describe(FieldTable<AnimInfo>& table) {
    table.Field<&AnimInfo::stateName>("stateName")
        .Field<&AnimInfo::minTime>("minTime")
        .Field<&AnimInfo::maxTime>("maxTime");
}

DEFINE_TYPE(AnimationTrigger) {
    table.Field<&AnimationTrigger::idleAnimations>("idleAnimations")
        .Field<&AnimationTrigger::enterTriggerAnimation>("enterTriggerAnimation");
}

namespace {

const std::string mainRoleTag = "MainRole";

} // namespace

void AnimationTrigger::Awake() {
    animObjects.clear();
    for (const Handle<Animator>& animator : GetComponentsInChildren<Animator>()) {
        animObjects.push_back({animator});
    }
}

void AnimationTrigger::Update() {
    if (enterTrggier) {
        return;
    }
    const float elapsed = Time::GetDeltaTime();
    for (AnimationObject& each : animObjects) {
        each.nextAnimTime -= elapsed;
        // Countdowns begin at 0, so the first update already picks a state for each animator. The
        // empty check must come before the pick, which indexes the list.
        if (each.nextAnimTime <= 0 && each._animation && !idleAnimations.empty()) {
            const int pick = Random::Shared().Range(0, static_cast<int>(idleAnimations.size()));
            Play(each, idleAnimations[static_cast<std::size_t>(pick)]);
        }
    }
}

void AnimationTrigger::OnDisable() {
    ContactReceiver::OnDisable();
    // Without this, an object disabled with the character inside could come back with its idle
    // timers still stopped.
    enterTrggier = false;
}

void AnimationTrigger::OnContact(const Contact& contact) {
    if (!contact.isTrigger || contact.phase == ContactPhase::Stay ||
        contact.other.GetSceneObject().GetTag() != mainRoleTag) {
        return;
    }
    if (contact.phase == ContactPhase::Exit) {
        enterTrggier = false;
        return;
    }
    // Greets only on the change from outside to inside; a further enter while the flag is set does
    // nothing.
    if (std::exchange(enterTrggier, true)) {
        return;
    }
    for (AnimationObject& each : animObjects) {
        if (each._animation) {
            Play(each, enterTriggerAnimation);
        }
    }
}

void AnimationTrigger::Play(AnimationObject& target, const AnimInfo& info) {
    if (target._animation->HasState(info.stateName)) {
        target._animation->Play(info.stateName);
    }
    // Set even when the state is missing, so that the animator waits instead of picking again on
    // the next frame. After a greeting, this wait starts to run down once the character leaves.
    target.nextAnimTime = Random::Shared().Range(info.minTime, info.maxTime);
}
