/*
 * Turns the sprite's outline into the mesh: each point is divided by the sprite's bounds, scaled
 * to the drawn size and shifted by the difference of the pivots.
 */
#include "GamePlay/UIExpand/PolygonSprite.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/UI/RectTransform.h"

DEFINE_TYPE(PolygonSprite) {}

namespace {

Vector2 PerAxis(Vector2 value, Vector2 divisor) {
    return {value.x / divisor.x, value.y / divisor.y};
}

} // namespace

void PolygonSprite::OnPopulateMesh(MeshBuilder& builder) {
    const Ref<Sprite> shown = GetShownSprite();
    const Vector2 bounds = shown ? shown->GetBounds().size.XY() : Vector2();
    // Keeps the division by `bounds` below from meeting a zero.
    if (bounds.x == 0 || bounds.y == 0) {
        Image::OnPopulateMesh(builder);
        return;
    }
    const Vector2 spriteSize = shown->GetRect().GetSize();
    const Vector2 spritePivot = PerAxis(shown->GetPivot(), spriteSize);
    const Vector2 rectPivot = GetRectTransform().GetPivot();

    Vector2 drawing = GetPixelAdjustedRect().GetSize();
    if (IsPreserveAspect()) {
        const float aspect = spriteSize.x / spriteSize.y;
        // A 200 by 100 sprite in a 300 by 300 rectangle has aspect 2 against 1, so the height
        // shrinks to 150.
        if (aspect > drawing.x / drawing.y) {
            drawing.y = drawing.x / aspect;
        } else {
            drawing.x = drawing.y * aspect;
        }
    }
    // Rectangle pivot (0, 0), sprite pivot (0.5, 0.5) and a drawing of 100 by 100 give (-50, -50);
    // subtracting it moves the points by +50.
    const Vector2 offset = Vector2::Scale(rectPivot - spritePivot, drawing);

    const Color32 color = Color32::From(GetColor());
    const SpriteOutline& outline = shown->GetOutline();
    for (const Vector2 point : outline.vertices) {
        Vertex vertex;
        vertex.position = Vector3::FromXY(Vector2::Scale(PerAxis(point, bounds), drawing) - offset);
        vertex.color = color;
        // Looked up by the unscaled point, so stretching does not shift the picture on the
        // outline.
        vertex.uv0 = shown->GetUv(point);
        builder.AddVertex(vertex);
    }
    for (std::size_t i = 0; i + 2 < outline.triangles.size(); i += 3) {
        builder.AddTriangle(static_cast<int>(outline.triangles[i]),
                            static_cast<int>(outline.triangles[i + 1]),
                            static_cast<int>(outline.triangles[i + 2]));
    }
}
