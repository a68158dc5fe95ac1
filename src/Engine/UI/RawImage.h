/*
 * Holds a texture and the part of it to show. Both setters go through `SetVisual`, and the texture
 * reaches the drawing code through `GetMainTexture`.
 */
#pragma once

#include "Engine/UI/MaskableGraphic.h"

inline namespace Engine {

/// Draws a texture, or a part of one.
class RawImage : public MaskableGraphic {
    DECLARE_TYPE(RawImage, MaskableGraphic)

public:
    const Ref<Texture>& GetTexture() const { return texture; }
    void SetTexture(Ref<Texture> value) { SetVisual(texture, value); }
    Rect GetUvRect() const { return uvRect; }
    void SetUvRect(Rect value) { SetVisual(uvRect, value); }

    Ref<Texture> GetMainTexture() const override { return texture; }
    void SetNativeSize() override;

protected:
    void OnPopulateMesh(MeshBuilder& builder) override;

private:
    Ref<Texture> texture;
    // In fractions of the texture, so the default shows all of it.
    Rect uvRect{0, 0, 1, 1};
};

} // namespace Engine
