#pragma once

#include "Engine/Render/Mesh.h"
#include "Engine/UI/MaskableGraphic.h"

namespace UIExpand {

/// Draws the pictures of a `MixText`, which hands it their mesh after each of its rebuilds; it
/// sits on a child of the text. A still picture reaches the material in white; a strip with its
/// frame count in red and its strip index in green, from which the material's shader picks the
/// frame, and every vertex with the size of a cell in its second coordinates. Without a material
/// of its own it plays strips with "UI/SpriteStrip". Owned by its scene object; main thread.
class SpriteGraphic final : public MaskableGraphic {
    DECLARE_TYPE(SpriteGraphic, MaskableGraphic)

public:
    /// The atlas; optional.
    Ref<Texture> tex;
    /// One cell of the atlas, in texture pixels.
    Vector2 spSize{32, 32};

    /// The frame count of the last picture the text laid out (1 for a still one). For the scripts.
    int GetAniLenght() const { return aniLenght; }
    void SetAniLenght(int value) { aniLenght = value; }

    /// Takes the mesh in place of the last one and draws it at the next rebuild, and at every one
    /// after that until another comes.
    void SetMeshAndChange(Ref<Mesh> value);
    /// Rebuilds now.
    void UpdateG();

    /// `tex`, else the material's main texture, else plain white: the atlas arithmetic reads it.
    Ref<Texture> GetMainTexture() const override;
    const Ref<Material>& GetMaterial() const override;

protected:
    void OnPopulateMesh(MeshBuilder& builder) override;

private:
    int aniLenght = 1;
    Ref<Mesh> mesh;
};

} // namespace UIExpand
