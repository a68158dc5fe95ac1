/*
 * Reworks a finished image mesh, as loose triangles, into mirrored art. `ModifyMesh` picks the
 * path by image type: simple and sliced meshes are squashed towards the low edge of each mirrored
 * axis, and `AddMirrored` then reflects them about the rectangle's centre to fill the rest; tiled
 * meshes keep their positions and have texture coordinates reversed. The result goes back to the
 * builder only at the end, so an early return there leaves the mesh as it was.
 */
#include "GamePlay/UIExpand/Mirror.h"

#include "Core.Runtime/Pools/ListPool.h"
#include "Engine/Base/FieldTable.h"

#include <cmath>

namespace UIExpand {

namespace {

bool IsDegenerate(const Vertex* corner) {
    const Vector3 a = corner[0].position, b = corner[1].position, c = corner[2].position;
    return a == b || b == c || a == c;
}

/// Scales a pair of borders down so that together they fit in `length`.
void FitBorders(float& low, float& high, float length) {
    // Both shrink by one factor: 30 and 50 in a length of 40 become 15 and 25.
    if (const float both = low + high; both > length && both > 0) {
        low *= length / both;
        high *= length / both;
    }
}

/// Squashes one coordinate towards the low edge, leaving its low border as it is. Positions are
/// taken from the rectangle's low edge, so that any pivot gives the same picture.
float SquashSliced(float value, float low, float length, float border) {
    const float offset = value - low;
    // A low border wider than half the length pins everything past the middle to the centre: with
    // a border of 60 in 100, offsets 60 and 100 both give 50. They come out exactly equal, which
    // is what lets `IsDegenerate` find the folded triangles by plain comparison.
    if (border > length / 2 && offset >= length / 2) {
        return low + length / 2;
    }
    return offset >= border ? (low + value) / 2 : value;
}

} // namespace

DEFINE_TYPE(Mirror) {
    table.Field<&Mirror::m_MirrorType>("m_MirrorType");
}

void Mirror::SetNativeSize() {
    const Handle<Image> image = GetGraphic().As<Image>();
    if (!image || !image->GetShownSprite()) {
        return;
    }
    // A 100 by 60 sprite at 2 pixels per unit is 50 by 30 here, and 100 by 60 once a quarter
    // mirror has doubled both axes.
    Vector2 size = image->GetShownSprite()->GetRect().GetSize() / image->GetPixelsPerUnit();
    size.x *= MirrorsX() ? 2 : 1;
    size.y *= MirrorsY() ? 2 : 1;
    RectTransform& rect = image->GetRectTransform();
    // With both anchors at one point, the size delta set next is the whole size.
    rect.SetAnchorMax(rect.GetAnchorMin());
    rect.SetSizeDelta(size);
    image->SetVerticesDirty();
}

void Mirror::ModifyMesh(MeshBuilder& mesh) {
    const Handle<Graphic> graphic = GetGraphic();
    if (!IsActiveAndEnabled() || !graphic) {
        return;
    }
    // A quarter mirror draws the mesh four times.
    constexpr std::size_t maxIndices = 1 << 20;
    // Tested before the list is built, since each index becomes a vertex of its own there.
    if (mesh.GetIndices().size() > maxIndices) {
        throw std::length_error("the mesh is too large to be mirrored");
    }
    const auto triangles = Core::ListPool<Vertex>::Get();
    mesh.GetTriangleList(*triangles);
    const Rect area = graphic->GetPixelAdjustedRect();
    const Handle<Image> image = graphic.As<Image>();
    // A graphic that is not an image is mirrored as a simple one.
    switch (image ? image->GetImageType() : ImageType::Simple) {
    case ImageType::Simple: MirrorSimple(*triangles, area); break;
    case ImageType::Sliced: MirrorSliced(*triangles, area, *image); break;
    case ImageType::Tiled: MirrorTiled(*triangles, area, *image); break;
    case ImageType::Filled: return;
    }
    mesh.SetTriangleList(*triangles);
}

void Mirror::MirrorSimple(std::vector<Vertex>& triangles, const Rect& area) const {
    for (Vertex& vertex : triangles) {
        if (MirrorsX()) {
            // Halves the distance to the low edge: with area.x at -50 and a width of 100, the far
            // edge at 50 lands on the centre, 0.
            vertex.position.x = (area.x + vertex.position.x) / 2;
        }
        if (MirrorsY()) {
            vertex.position.y = (area.y + vertex.position.y) / 2;
        }
    }
    AddMirrored(triangles, area);
}

void Mirror::MirrorSliced(std::vector<Vertex>& triangles, const Rect& area,
                          const Image& image) const {
    if (!image.HasBorder()) {
        MirrorSimple(triangles, area);
        return;
    }
    Vector4 border = image.GetShownSprite()->GetBorder() / image.GetPixelsPerUnit();
    FitBorders(border.x, border.z, area.width);
    FitBorders(border.y, border.w, area.height);
    for (Vertex& vertex : triangles) {
        if (MirrorsX()) {
            vertex.position.x = SquashSliced(vertex.position.x, area.x, area.width, border.x);
        }
        if (MirrorsY()) {
            vertex.position.y = SquashSliced(vertex.position.y, area.y, area.height, border.y);
        }
    }
    // Squashing folds whole triangles onto a line: the last takes the place of each.
    std::size_t count = triangles.size() - triangles.size() % 3;
    // `i` stays put after a replacement, because the triangle moved in has not been tested yet.
    // With 9 vertices and a fold at 3, the count drops to 6 and vertices 6 to 8 move to 3.
    for (std::size_t i = 0; i < count;) {
        if (IsDegenerate(&triangles[i])) {
            count -= 3;
            std::copy_n(triangles.begin() + static_cast<std::ptrdiff_t>(count), 3,
                        triangles.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            i += 3;
        }
    }
    triangles.resize(count);
    AddMirrored(triangles, area);
}

void Mirror::MirrorTiled(std::vector<Vertex>& triangles, const Rect& area,
                         const Image& image) const {
    const Ref<Sprite> sprite = image.GetShownSprite();
    if (!sprite) {
        return;
    }
    const Rect pixels = sprite->GetRect();
    const Vector2 tile = pixels.GetSize() / image.GetPixelsPerUnit();
    const Rect uv = sprite->GetUvRect();
    const Vector4 border = sprite->GetBorder();
    const float uMin = uv.x + uv.width * border.x / pixels.width;
    const float uMax = uv.GetXMax() - uv.width * border.z / pixels.width;
    const float vMin = uv.y + uv.height * border.y / pixels.height;
    const float vMax = uv.GetYMax() - uv.height * border.w / pixels.height;
    // Whether the middle of a triangle's extent on one axis lies in an odd tile.
    const auto inOddTile = [](const Vertex* corner, int axis, float low, float length) {
        const float a = corner[0].position[axis], b = corner[1].position[axis];
        const float c = corner[2].position[axis];
        // The middle decides because corners lie on tile edges: in tiles of 32, a triangle from 32
        // to 64 has its middle at 48 and so falls in tile 1, while its far corner alone would
        // count as tile 2.
        const float middle = (std::max({a, b, c}) + std::min({a, b, c})) / 2;
        // `fmod` keeps the sign, so an odd tile below the low edge gives -1, hence the absolute
        // value.
        return length > 0 && std::abs(std::fmod(std::floor((middle - low) / length), 2.0f)) == 1;
    };
    for (std::size_t i = 0; i + 3 <= triangles.size(); i += 3) {
        Vertex* const corner = &triangles[i];
        const bool flipU = MirrorsX() && inOddTile(corner, 0, area.x, tile.x);
        const bool flipV = MirrorsY() && inOddTile(corner, 1, area.y, tile.y);
        for (Vertex* vertex = corner; vertex != corner + 3; ++vertex) {
            if (flipU) {
                // Reflects within the range: between 0.2 and 0.6, 0.3 becomes 0.5.
                vertex->uv0.x = uMin + (uMax - vertex->uv0.x);
            }
            if (flipV) {
                vertex->uv0.y = vMin + (vMax - vertex->uv0.y);
            }
        }
    }
}

void Mirror::AddMirrored(std::vector<Vertex>& triangles, const Rect& area) const {
    const Vector2 centre = area.GetCenter();
    const std::size_t count = triangles.size();
    triangles.reserve(m_MirrorType == MirrorType::Quarter ? count * 4 : count * 2);
    if (MirrorsX()) {
        for (std::size_t i = 0; i < count; ++i) {
            triangles.push_back(triangles[i]);
            triangles.back().position.x = 2 * centre.x - triangles.back().position.x;
        }
    }
    if (MirrorsY()) {
        // The end is fixed before anything is appended, or the loop would chase its own copies. It
        // takes in the copies of the x pass, which is how a quarter mirror reaches four.
        for (std::size_t i = 0, end = triangles.size(); i < end; ++i) {
            triangles.push_back(triangles[i]);
            triangles.back().position.y = 2 * centre.y - triangles.back().position.y;
        }
    }
}

} // namespace UIExpand
