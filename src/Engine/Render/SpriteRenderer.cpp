/*
 * Turns a sprite's outline into tinted vertices, either for a draw of its own or for a shared
 * batch. `PrepareToDraw` is where a missing texture is asked for; the two draw methods only check
 * for it and skip the sprite without it. Both go through `FillVertices`: a single draw leaves the
 * points in local space and hands over the matrix, while a batch gets them in world space.
 */
#include "Engine/Render/SpriteRenderer.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Base/Prefetch.h"
#include "Engine/Scene/Transform.h"

inline namespace Engine {

DEFINE_TYPE(SpriteRenderer) {
    table.Field<&SpriteRenderer::sprite>("sprite")
        .Field<&SpriteRenderer::color>("color")
        .Field<&SpriteRenderer::flipX>("flipX")
        .Field<&SpriteRenderer::flipY>("flipY");
}

Bounds SpriteRenderer::GetBounds() const {
    // Most sprites stand still, so the box is carried into the world again only after the
    // transform or the sprite's own box has changed. The box itself is compared, rather than the
    // sprite, whose memory a new one may take.
    Bounds local = sprite ? sprite->GetBounds() : Bounds();
    // Mirroring about the pivot moves the centre but keeps the size: with flipX a centre of (0.5,
    // 0.25) becomes (-0.5, 0.25).
    local.center = Vector3::Scale(local.center, Vector3::FromXY(GetFlip()));
    const Transform& transform = GetTransform();
    const std::uint32_t version = transform.GetVersion();
    CachedBounds& cached = cachedBounds;
    if (cached.transform != &transform || cached.version != version || cached.local != local) {
        cached = {.bounds = local.Transformed(transform.GetLocalToWorldMatrix()),
                  .local = local,
                  .transform = &transform,
                  .version = version};
    }
    return cached.bounds;
}

void SpriteRenderer::PrefetchCollect(int stage) const {
    if (stage == 2) {
        PrefetchWhole(this);
    } else {
        Renderer::PrefetchCollect(stage);
    }
}

void SpriteRenderer::PrepareToDraw() {
    // Held, because the request for its atlas may run a script that replaces it.
    if (sprite && !sprite->HasTexture()) {
        const Ref<Sprite> held = sprite;
        held->GetTexture();
    }
}

void SpriteRenderer::FillVertices(const Painter::BatchRoom& room,
                                  const Matrix4x4& objectToWorld) const {
    const Color32 tint = Color32::From(color);
    const Vector2 flip = GetFlip();
    const Vector3 normal = objectToWorld.MultiplyVector(Vertex().normal);
    // As `Sprite::GetUv` works it out, with what all the points share taken once.
    const Vector2 size = sprite->GetTexture()->GetSize();
    const Vector2 origin = sprite->GetRect().GetMin() + sprite->GetPivot();
    const float pixelsPerUnit = sprite->GetPixelsPerUnit();
    const std::span<const Vector2> points = sprite->GetOutline().vertices;
    for (size_t i = 0; i < points.size(); ++i) {
        // The flip is left out here and applied to the position alone, which mirrors the picture:
        // at 100 pixels per unit, a point at x = 0.5 with flipX is placed at -0.5 but still
        // samples 50 pixels right of the pivot.
        const Vector2 pixel = origin + points[i] * pixelsPerUnit;
        const Vector3 position =
            objectToWorld.MultiplyPoint3x4(Vector3::FromXY(Vector2::Scale(points[i], flip)));
        const Vector2 uv{pixel.x / size.x, pixel.y / size.y};
        // Slim vertices carry no normal; the full ones are filled only when the room has no slim
        // ones.
        if (room.slimVertices.empty()) {
            room.vertices[i] = {.position = position, .color = tint, .uv0 = uv, .normal = normal};
        } else {
            room.slimVertices[i] = {.position = position, .color = tint, .uv0 = uv};
        }
    }
}

void SpriteRenderer::DrawWith(Painter& painter, DrawState& state, int) {
    if (!sprite || !sprite->HasTexture()) {
        return;
    }
    // Shared by all sprite renderers and overwritten by each draw, so its memory is used again.
    static std::vector<Vertex> vertices;
    vertices.resize(sprite->GetOutline().vertices.size());
    FillVertices({.vertices = vertices}, Matrix4x4::Identity());
    state.texture = sprite->GetTexture();
    state.objectToWorld = GetTransform().GetLocalToWorldMatrix();
    // A flip on one axis reverses the triangles' winding.
    state.twoSided = true;
    painter.Draw(vertices, sprite->GetOutline().triangles, state);
}

bool SpriteRenderer::DrawInBatch(Painter& painter, Material& material) {
    if (!sprite || !sprite->HasTexture()) {
        return true;
    }
    const Matrix4x4& objectToWorld = GetTransform().GetLocalToWorldMatrix();
    const SpriteOutline& outline = sprite->GetOutline();
    // Points already in world space let sprites with different transforms share one draw.
    FillVertices(painter.AddToBatch(&material, sprite->GetTexture().Get(), true, objectToWorld,
                                    outline.vertices.size(), outline.triangles),
                 objectToWorld);
    return true;
}

} // namespace Engine
