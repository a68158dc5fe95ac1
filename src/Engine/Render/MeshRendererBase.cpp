/*
 * Turns the mesh that a subclass finds into world bounds and draw calls, one sub-mesh for each
 * material index. Without a mesh nothing is drawn.
 */
#include "Engine/Render/MeshRendererBase.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Scene/Transform.h"

inline namespace Engine {

DEFINE_TYPE(MeshRendererBase) {}

Bounds MeshRendererBase::GetBounds() const {
    const Mesh* mesh = FindMesh();
    return (mesh ? mesh->GetBounds() : Bounds())
        .Transformed(GetTransform().GetLocalToWorldMatrix());
}

void MeshRendererBase::DrawWith(Painter& painter, DrawState& state, int materialIndex) {
    if (Mesh* mesh = FindMesh()) {
        // With two sub-meshes, material 3 gives min(3, 1) = 1, so surplus materials draw the last
        // sub-mesh again.
        const int subMesh = std::min(materialIndex, mesh->GetSubMeshCount() - 1);
        state.objectToWorld = GetTransform().GetLocalToWorldMatrix();
        painter.Draw(mesh->GetGeometry(), mesh->GetFirstIndex(subMesh),
                     mesh->GetTriangles(subMesh).size(), state);
    }
}

const Ref<Material>& MeshRendererBase::GetDefaultMaterial() const {
    static const auto material = MakeRef<Material>(Shader::FindBuiltin("Lit"));
    return material;
}

} // namespace Engine
