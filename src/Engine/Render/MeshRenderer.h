#pragma once

#include "Engine/Render/MeshRendererBase.h"

inline namespace Engine {

/// Draws the mesh of its object's `MeshFilter`.
class MeshRenderer : public MeshRendererBase {
    DECLARE_TYPE(MeshRenderer, MeshRendererBase)

private:
    Mesh* FindMesh() const override;
};

} // namespace Engine
