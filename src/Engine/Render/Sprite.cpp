/*
 * Maps between a sprite's pixel rectangle, its place in a texture and its shape in world units
 * around the pivot. A sprite bound to an atlas starts without a texture; `GetTexture` looks for it
 * on each call until it is found, and the methods that work out texture coordinates go through it.
 */
#include "Engine/Render/Sprite.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Render/SpriteAtlas.h"

#include <algorithm>
#include <stdexcept>

inline namespace Engine {

DEFINE_TYPE(Sprite) {}

Sprite::Sprite(Ref<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
               Vector4 border)
    : texture(std::move(texture)), rect(rect), pivot(pivot), pixelsPerUnit(pixelsPerUnit),
      border(border) {
    // Written this way round, the test also turns away NaN.
    if (!(pixelsPerUnit > 0)) {
        throw std::invalid_argument("a sprite's pixels per unit must be above 0");
    }
    const Vector2 corners[] = {{0, 0}, {0, rect.height}, rect.GetSize(), {rect.width, 0}};
    SetOutline(corners, {0, 1, 2, 2, 3, 0});
}

void Sprite::BindToAtlas(std::string name) {
    atlasName = std::move(name);
    texture = nullptr;
}

const Ref<Texture2D>& Sprite::GetTexture() {
    if (!texture && !atlasName.empty()) {
        FindAtlas();
    }
    return texture;
}

Rect Sprite::GetUvRect() {
    if (!GetTexture()) {
        return {0, 0, 1, 1};
    }
    const auto [width, height] = texture->GetSize();
    return {rect.x / width, rect.y / height, rect.width / width, rect.height / height};
}

Bounds Sprite::GetBounds() const {
    // A 100x50 rectangle with its pivot at the bottom left and 100 pixels per unit has its centre
    // at (0.5, 0.25) and a size of (1, 0.5).
    return {Vector3::FromXY((rect.GetSize() / 2 - GetPivot()) / pixelsPerUnit),
            Vector3::FromXY(rect.GetSize() / pixelsPerUnit)};
}

void Sprite::SetOutline(std::span<const Vector2> points, std::vector<uint32_t> triangles) {
    const auto isPoint = [&](uint32_t index) { return index < points.size(); };
    if (triangles.size() % 3 != 0 || !std::ranges::all_of(triangles, isPoint)) {
        throw std::invalid_argument("each triangle of an outline must name three of its points");
    }
    outline.triangles = std::move(triangles);
    outline.vertices.clear();
    for (const Vector2 point : points) {
        outline.vertices.push_back((point - GetPivot()) / pixelsPerUnit);
    }
}

Vector2 Sprite::GetUv(Vector2 vertex) {
    const Vector2 size = GetTexture() ? texture->GetSize() : rect.GetSize();
    // Undoes the step in `SetOutline`, then adds the rectangle's corner to get a pixel of the
    // texture.
    const Vector2 pixel = rect.GetMin() + GetPivot() + vertex * pixelsPerUnit;
    return {pixel.x / size.x, pixel.y / size.y};
}

void Sprite::FindAtlas() {
    const Ref<SpriteAtlas> atlas = SpriteAtlas::FindOrRequest(atlasName);
    if (const Ref<Sprite> packed = atlas ? atlas->GetSprite(GetName()) : nullptr) {
        texture = packed->texture;
        // Only the place moves: the size and pivot stay, so the stored outline still fits.
        rect.x = packed->rect.x;
        rect.y = packed->rect.y;
    }
}

} // namespace Engine
