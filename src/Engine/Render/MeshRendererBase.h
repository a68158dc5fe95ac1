#pragma once

#include "Engine/Render/Mesh.h"
#include "Engine/Render/Renderer.h"

inline namespace Engine {

/// What the renderers of a `Mesh` share. Each material draws the sub-mesh of its index, or else
/// the last one; without a material the mesh is plain and lit.
class MeshRendererBase : public Renderer {
    DECLARE_TYPE(MeshRendererBase, Renderer)

public:
    Bounds GetBounds() const override;

protected:
    virtual Mesh* FindMesh() const = 0;

private:
    void DrawWith(Painter& painter, DrawState& state, int materialIndex) override;
    const Ref<Material>& GetDefaultMaterial() const override;
};

} // namespace Engine
