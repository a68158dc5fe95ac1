#pragma once

#include "Engine/Render/MeshRendererBase.h"

inline namespace Engine {

/// Draws a character's mesh in its rest pose: bones do not bend it.
class SkinnedMeshRenderer : public MeshRendererBase {
    DECLARE_TYPE(SkinnedMeshRenderer, MeshRendererBase)

public:
    Ref<Mesh> sharedMesh;

private:
    Mesh* FindMesh() const override { return sharedMesh.Get(); }
};

} // namespace Engine
