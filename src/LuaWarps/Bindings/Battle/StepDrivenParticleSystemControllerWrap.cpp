/*
 * Publishes StepDrivenParticleSystemController to Lua: registering an update event, stepping by
 * `dt`, and three fields.
 */
#include "Engine/Particles/ParticleSystem.h"
#include "GamePlay/Battle/StepDrivenParticleSystemController.h"
#include "LuaWarps/Bindings/Battle/BattleWraps.h"

void StepDrivenParticleSystemControllerWrap::Register(Module& module) {
    using Self = StepDrivenParticleSystemController;
    // The static_cast pins RegUpdateEvent to the signature that takes an UpdateEvent by const
    // reference, so the binding stays unambiguous if the name has overloads.
    module.Class<Self>("StepDrivenParticleSystemController")
        .Function<static_cast<void (Self::*)(const Self::UpdateEvent&)>(&Self::RegUpdateEvent)>(
            "RegUpdateEvent", Params("e"))
        .Function<&Self::OnUpdate>("OnUpdate", Params("dt"))
        .Variable<&Self::speed>("speed")
        .Variable<&Self::effectLength>("effectLength")
        .Variable<&Self::particleSystems>("particleSystems");
}
