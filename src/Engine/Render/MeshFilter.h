#pragma once

#include "Engine/Render/Mesh.h"
#include "Engine/Scene/Component.h"

inline namespace Engine {

/// Holds the mesh that its object's `MeshRenderer` draws.
class MeshFilter : public Component {
    DECLARE_TYPE(MeshFilter, Component)

public:
    /// Other filters may hold it too.
    Ref<Mesh> sharedMesh;

    /// The mesh, replaced on first access by a copy that is this filter's alone. None if it has
    /// none.
    Ref<Mesh> GetMesh();

    /// Takes it as its own, without a copy.
    void SetMesh(Ref<Mesh> mesh) { sharedMesh = ownMesh = std::move(mesh); }

private:
    Ref<Mesh> ownMesh;
};

} // namespace Engine
