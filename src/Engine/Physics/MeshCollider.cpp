/*
 * Hands the triangles of all submeshes, scaled to world size, to the base class, which builds the
 * body from them.
 */
#include "Engine/Physics/MeshCollider.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Render/Mesh.h"

inline namespace Engine {

DEFINE_TYPE(MeshCollider) {
    table.Field<&MeshCollider::sharedMesh>("sharedMesh");
}

void MeshCollider::SetSharedMesh(Ref<Mesh> mesh) {
    sharedMesh = std::move(mesh);
    ShapeChanged();
}

CollisionShape MeshCollider::MakeShape(Vector3 scale) const {
    MeshShape shape;
    // Without a mesh the loop never runs, and the empty shape gives no body.
    for (int subMesh = 0; sharedMesh && subMesh < sharedMesh->GetSubMeshCount(); ++subMesh) {
        const std::vector<int>& indices = sharedMesh->GetTriangles(subMesh);
        const auto corner = [&](std::size_t i) {
            return Vector3::Scale(sharedMesh->GetVertices()[indices[i]], scale);
        };
        // Each three indices make a triangle, so their number must be a multiple of three.
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            shape.triangles.push_back({corner(i), corner(i + 1), corner(i + 2)});
        }
    }
    return shape;
}

} // namespace Engine
