/*
 * Copies one animator's speed to a list of particle controllers in `Update`. The list can be
 * filled by `AddParticleCtrl` before or after the component wakes.
 */
#include "GamePlay/Battle/EffectSyncAnimatorSpeed.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Base/FieldTable.h"
#include "GamePlay/Battle/StepDrivenAnimatorController.h"
#include "GamePlay/Battle/StepDrivenParticleSystemController.h"

DEFINE_TYPE(EffectSyncAnimatorSpeed) {
    table.Field<&EffectSyncAnimatorSpeed::animatorCtrl>("animatorCtrl");
}

void EffectSyncAnimatorSpeed::AddParticleCtrl(const Handle<StepDrivenParticleSystemController>& c) {
    if (!particleCtrls) {
        particleCtrls = MakeRef<Controllers>();
    }
    particleCtrls->items.push_back(c);
}

void EffectSyncAnimatorSpeed::Awake() {
    // A list that was set or started before waking is kept, with its entries.
    if (!particleCtrls) {
        particleCtrls = MakeRef<Controllers>();
    }
}

void EffectSyncAnimatorSpeed::Update() {
    const Handle<Animator> animator = animatorCtrl ? animatorCtrl->animator : nullptr;
    if (!animator || !particleCtrls) {
        return;
    }
    for (const Handle<StepDrivenParticleSystemController>& controller : particleCtrls->items) {
        if (controller) {
            // Overwritten at each update, so a speed set elsewhere on a listed controller lasts
            // only until the next one.
            controller->speed = animator->speed;
        }
    }
}
