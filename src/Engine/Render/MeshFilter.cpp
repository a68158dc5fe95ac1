/*
 * Clones a shared mesh on first access; SetMesh records the clone in both references, so later
 * calls return it unchanged.
 */
#include "Engine/Render/MeshFilter.h"

#include "Engine/Base/FieldTable.h"

inline namespace Engine {

DEFINE_TYPE(MeshFilter) {
    table.Field<&MeshFilter::sharedMesh>("mesh");
}

Ref<Mesh> MeshFilter::GetMesh() {
    if (sharedMesh && sharedMesh != ownMesh) {
        SetMesh(sharedMesh->Clone().As<Mesh>());
    }
    return sharedMesh;
}

} // namespace Engine
