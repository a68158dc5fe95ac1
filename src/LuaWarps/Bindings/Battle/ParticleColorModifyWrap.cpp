/*
 * Publishes ParticleColorModify to Lua: one call sets a colour, another takes no argument and
 * resets it, and the `particles` and `meshRenders` fields are open to scripts.
 */
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Render/MeshRenderer.h"
#include "GamePlay/Battle/ParticleColorModify.h"
#include "LuaWarps/Bindings/Battle/BattleWraps.h"

void ParticleColorModifyWrap::Register(Module& module) {
    module.Class<ParticleColorModify>("ParticleColorModify")
        .Function<&ParticleColorModify::SetParticleColor>("SetParticleColor", Params("c"))
        .Function<&ParticleColorModify::ResetColor>("ResetColor")
        .Variable<&ParticleColorModify::particles>("particles")
        .Variable<&ParticleColorModify::meshRenders>("meshRenders");
}
