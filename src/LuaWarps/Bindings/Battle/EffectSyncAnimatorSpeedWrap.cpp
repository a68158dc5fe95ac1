/*
 * Lets scripts link an EffectSyncAnimatorSpeed to its animator and particle controllers, either
 * through AddParticleCtrl or through the fields themselves, which are bound without any accessor.
 */
#include "GamePlay/Battle/EffectSyncAnimatorSpeed.h"
#include "GamePlay/Battle/StepDrivenAnimatorController.h"
#include "GamePlay/Battle/StepDrivenParticleSystemController.h"
#include "LuaWarps/Bindings/Battle/BattleWraps.h"

void EffectSyncAnimatorSpeedWrap::Register(Module& module) {
    module.Class<EffectSyncAnimatorSpeed>("EffectSyncAnimatorSpeed")
        .Function<&EffectSyncAnimatorSpeed::AddParticleCtrl>("AddParticleCtrl", Params("c"))
        .Variable<&EffectSyncAnimatorSpeed::animatorCtrl>("animatorCtrl")
        .Variable<&EffectSyncAnimatorSpeed::particleCtrls>("particleCtrls");
}
