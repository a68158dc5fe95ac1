/*
 * Binds CTerritoryHelper so that Lua can construct one, pass it a grid length and call
 * CreateTerritory on a mesh and points. Neither function has default arguments registered.
 */
#include "Engine/Render/Mesh.h"
#include "GamePlay/WorldMap/CTerritoryHelper.h"
#include "LuaWarps/Bindings/WorldMap/WorldMapWraps.h"

void CTerritoryHelperWrap::Register(Module& module) {
    module.Class<CTerritoryHelper>("CTerritoryHelper")
        .Function<&CTerritoryHelper::SetCfgData>("SetCfgData", Params("grid_length"))
        .Function<&CTerritoryHelper::CreateTerritory>("CreateTerritory",
                                                      Params("mesh", "points", "type", "isRound"))
        .Constructor<>();
}
