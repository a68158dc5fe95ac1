/*
 * Binds SceneObjectTree for Lua, with calls to add objects or keyed nodes and to search around a
 * point.
 */
#include "Engine/Scene/SceneObject.h"
#include "GamePlay/WorldMap/SceneObjectTree.h"
#include "LuaWarps/Bindings/WorldMap/WorldMapWraps.h"

void SceneObjectTreeWrap::Register(Module& module) {
    // Constructing it without arguments gives iBucketCapacity 24.
    module.Class<SceneObjectTree>("SceneObjectTree")
        .Function<&SceneObjectTree::AddObject>("AddObject", Params("go"))
        .Function<&SceneObjectTree::AddNode>("AddNode", Params("x", "y", "key"))
        .Function<&SceneObjectTree::Find>("Find", Params("x", "y", "radiu"))
        .Constructor<int>(Params("iBucketCapacity"), Defaults(24));
}
