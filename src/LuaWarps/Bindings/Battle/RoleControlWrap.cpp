/*
 * Publishes RoleControl to Lua: a hook lookup by name, a pair of calls that start and stop the hit
 * flash, and the fields `modeRenderer`, `hitColor`, `keepTime` and `hooks`.
 */
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Transform.h"
#include "GamePlay/Battle/RoleControl.h"
#include "LuaWarps/Bindings/Battle/BattleWraps.h"

void RoleControlWrap::Register(Module& module) {
    module.Class<RoleControl>("RoleControl")
        .Function<&RoleControl::GetHookTrf>("GetHookTrf", Params("name"))
        .Function<&RoleControl::HitFlash>("HitFlash")
        .Function<&RoleControl::StopHitFlash>("StopHitFlash")
        .Variable<&RoleControl::modeRenderer>("modeRenderer")
        .Variable<&RoleControl::hitColor>("hitColor")
        .Variable<&RoleControl::keepTime>("keepTime")
        .Variable<&RoleControl::hooks>("hooks");
}
