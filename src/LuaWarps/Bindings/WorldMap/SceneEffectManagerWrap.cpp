/*
 * Binds SceneEffectManager for Lua: scripts construct one, refresh it by a centre position and
 * reset it.
 */
#include "Core.Runtime/Map/SceneEffectManager.h"
#include "LuaWarps/Bindings/WorldMap/WorldMapWraps.h"

void SceneEffectManagerWrap::Register(Module& module) {
    module.Class<SceneEffectManager>("SceneEffectManager")
        .Function<&SceneEffectManager::Reset>("Reset")
        .Function<&SceneEffectManager::RefreshByCenterPos>("RefreshByCenterPos", Params("center"))
        .Constructor<>();
}
