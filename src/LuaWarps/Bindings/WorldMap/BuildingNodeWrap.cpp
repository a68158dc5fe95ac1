/*
 * Lets Lua read IsVisible on a BuildingNode; no setter is registered for it.
 */
#include "GamePlay/WorldMap/BuildingNode.h"
#include "LuaWarps/Bindings/WorldMap/WorldMapWraps.h"

void BuildingNodeWrap::Register(Module& module) {
    module.Class<BuildingNode>("BuildingNode").Property<&BuildingNode::IsVisible>("IsVisible");
}
