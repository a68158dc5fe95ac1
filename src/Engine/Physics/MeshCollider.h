#pragma once

#include "Engine/Physics/Collider.h"

inline namespace Engine {

class Mesh;

/// The triangles of a mesh, as a surface without an inside. Two of them never touch each other.
class MeshCollider final : public Collider {
    DECLARE_TYPE(MeshCollider, Collider)

public:
    const Ref<Mesh>& GetSharedMesh() const { return sharedMesh; }
    /// Set it again after editing the mesh.
    void SetSharedMesh(Ref<Mesh> mesh);

private:
    CollisionShape MakeShape(Vector3 scale) const override;

    Ref<Mesh> sharedMesh;
};

} // namespace Engine
