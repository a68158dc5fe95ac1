#pragma once

#include "Engine/Math/Bounds.h"
#include "Engine/Math/Vector4.h"
#include "Engine/Render/Texture2D.h"

inline namespace Engine {

/// A sprite's shape, in world units from its pivot.
struct SpriteOutline {
    std::vector<Vector2> vertices;
    std::vector<uint32_t> triangles;
};

/// A rectangle of a texture with a pivot and a size in the world. One that is packed in an atlas
/// may know only the atlas's name: it asks for the atlas when its texture is first needed.
class Sprite : public Asset {
    DECLARE_TYPE(Sprite, Asset)

public:
    /// `rect` and `border` (left, bottom, right, top) are in pixels; `pivot` is from 0 to 1.
    Sprite(Ref<Texture2D> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
           float pixelsPerUnit = 100, Vector4 border = {});

    /// Takes its texture, and its place in it, from the sprite of the same name in that atlas.
    void BindToAtlas(std::string name);

    /// None while its atlas is not there.
    const Ref<Texture2D>& GetTexture();

    /// Unlike `GetTexture`, never asks for the atlas.
    bool HasTexture() const { return static_cast<bool>(texture); }

    /// Where it lies in its texture, from 0 to 1.
    Rect GetUvRect();

    Rect GetRect() const { return rect; }
    /// In pixels from the bottom left of its rectangle.
    Vector2 GetPivot() const { return Vector2::Scale(pivot, rect.GetSize()); }
    float GetPixelsPerUnit() const { return pixelsPerUnit; }
    Vector4 GetBorder() const { return border; }
    Bounds GetBounds() const;

    /// Its rectangle, unless it was given a tighter shape.
    const SpriteOutline& GetOutline() const { return outline; }

    /// `points` are in pixels from the bottom left of its rectangle. Throws for a bad index.
    void SetOutline(std::span<const Vector2> points, std::vector<uint32_t> triangles);

    /// The texture coordinates of a point of the outline.
    Vector2 GetUv(Vector2 vertex);

private:
    void FindAtlas();

    Ref<Texture2D> texture;
    Rect rect;
    Vector2 pivot;
    float pixelsPerUnit;
    Vector4 border;
    SpriteOutline outline;
    std::string atlasName;
};

} // namespace Engine
