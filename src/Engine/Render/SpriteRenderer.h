#pragma once

#include "Engine/Render/Renderer.h"
#include "Engine/Render/Sprite.h"

inline namespace Engine {

/// Draws a sprite in its object's x-y plane, with the pivot on the origin. Neighbours in the
/// drawing order that share a material and a texture take one draw call.
class SpriteRenderer : public Renderer {
    DECLARE_TYPE(SpriteRenderer, Renderer)

public:
    Ref<Sprite> sprite;
    Color color = Color::White();
    /// Both mirror about the pivot.
    bool flipX = false;
    bool flipY = false;

    Bounds GetBounds() const override;

private:
    void PrepareToDraw() override;
    void DrawWith(Painter& painter, DrawState& state, int materialIndex) override;

    Vector2 GetFlip() const { return {flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f}; }
};

} // namespace Engine
