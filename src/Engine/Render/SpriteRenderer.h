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
    /// The world box, and what it was worked out from.
    struct CachedBounds {
        Bounds bounds;
        /// The sprite's own box, flipped.
        Bounds local;
        const Transform* transform = nullptr;
        std::uint32_t version = 0;
    };

    void PrefetchCollect(int stage) const override;
    void PrepareToDraw() override;
    void DrawWith(Painter& painter, DrawState& state, int materialIndex) override;
    bool DrawInBatch(Painter& painter, Material& material) override;

    Vector2 GetFlip() const { return {flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f}; }
    /// The sprite's outline, tinted, through `objectToWorld`. Its texture must be there.
    void FillVertices(const Painter::BatchRoom& room, const Matrix4x4& objectToWorld) const;

    mutable CachedBounds cachedBounds;
};

} // namespace Engine
