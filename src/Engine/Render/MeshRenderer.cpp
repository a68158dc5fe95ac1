/*
 * Looks the mesh up through the object's filter at each call, so a mesh swapped there is found at
 * once.
 */
#include "Engine/Render/MeshRenderer.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Scene/SceneObject.h"

inline namespace Engine {

DEFINE_TYPE(MeshRenderer) {}

Mesh* MeshRenderer::FindMesh() const {
    const Handle<MeshFilter> filter = GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh.Get() : nullptr;
}

} // namespace Engine
