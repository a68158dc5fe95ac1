/*
 * Binds GridMeshRenderer for Lua with its Create call alone, whose four arguments must all be
 * given.
 */
#include "Core.Runtime/Map/GridMeshRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "LuaWarps/Bindings/WorldMap/WorldMapWraps.h"

void GridMeshRendererWrap::Register(Module& module) {
    module.Class<GridMeshRenderer>("GridMeshRenderer")
        .Function<&GridMeshRenderer::Create>("Create", Params("go", "size", "spacing", "property"));
}
