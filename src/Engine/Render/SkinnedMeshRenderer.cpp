/*
 * Registers the renderer's mesh as a field named "mesh".
 */
#include "Engine/Render/SkinnedMeshRenderer.h"

#include "Engine/Base/FieldTable.h"

inline namespace Engine {

DEFINE_TYPE(SkinnedMeshRenderer) {
    table.Field<&SkinnedMeshRenderer::sharedMesh>("mesh");
}

} // namespace Engine
