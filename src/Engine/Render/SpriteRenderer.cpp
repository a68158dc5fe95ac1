#include "Engine/Render/SpriteRenderer.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Scene/Transform.h"

inline namespace Engine {

DEFINE_TYPE(SpriteRenderer) {
    table.Field<&SpriteRenderer::sprite>("sprite")
        .Field<&SpriteRenderer::color>("color")
        .Field<&SpriteRenderer::flipX>("flipX")
        .Field<&SpriteRenderer::flipY>("flipY");
}

Bounds SpriteRenderer::GetBounds() const {
    Bounds bounds = sprite ? sprite->GetBounds() : Bounds();
    bounds.center = Vector3::Scale(bounds.center, Vector3::FromXY(GetFlip()));
    return bounds.Transformed(GetTransform().GetLocalToWorldMatrix());
}

void SpriteRenderer::PrepareToDraw() {
    // Held, because the request for its atlas may run a script that replaces it.
    if (const Ref<Sprite> held = sprite) {
        held->GetTexture();
    }
}

void SpriteRenderer::DrawWith(Painter& painter, DrawState& state, int) {
    if (!sprite || !sprite->HasTexture()) {
        return;
    }
    static std::vector<Vertex> vertices;
    vertices.clear();
    const Color32 tint = Color32::From(color);
    const Vector2 flip = GetFlip();
    for (const Vector2 point : sprite->GetOutline().vertices) {
        vertices.push_back(
            {Vector3::FromXY(Vector2::Scale(point, flip)), tint, sprite->GetUv(point)});
    }
    state.texture = sprite->GetTexture();
    state.objectToWorld = GetTransform().GetLocalToWorldMatrix();
    state.twoSided = true;
    painter.Draw(vertices, sprite->GetOutline().triangles, state);
}

} // namespace Engine
