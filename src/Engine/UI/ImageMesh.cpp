/*
 * Lays a picture over a rectangle as a grid, a bar or a fan, adding vertices to the builder it was
 * given. For a grid, AxisCuts splits each axis into strips on its own, and AddGrid crosses rows
 * with columns. Bars and fans work in shares of a unit square, which PointIn maps to both the area
 * and the picture, so a partial fill cuts the picture instead of squashing it.
 */
#include "Engine/UI/ImageMesh.h"

#include <algorithm>
#include <utility>

inline namespace Engine {

namespace {

/// Beyond this many along an axis, tiles grow instead.
constexpr int maxTiles = 128;

/// A stretch of one axis, and the part of the picture that it shows.
struct Strip {
    float start;
    float length;
    float uvStart;
    float uvLength;
    bool isMiddle;
};

/// Cuts one axis of an area into its near border, its middle and its far border.
class AxisCuts {
public:
    AxisCuts(const Rect& area, const SpriteSlices& slices, int axis, bool repeats) {
        const float length = area.GetSize()[axis];
        const float near = slices.border[axis];
        const float far = slices.border[axis + 2];
        // Borders that do not fit shrink in proportion. Borders of 10 and 30 on a length of 20
        // give 0.5, so they become 5 and 15 and the middle vanishes. Their share of the picture is
        // not reduced.
        const float squeeze = near + far > length ? length / (near + far) : 1;
        const float uvPerUnit = slices.uv.GetSize()[axis] / slices.size[axis];
        const float tile = slices.size[axis] - near - far;
        const float start = area.GetMin()[axis];
        const float uvStart = slices.uv.GetMin()[axis];

        const Strip first{start, near * squeeze, uvStart, near * uvPerUnit, false};
        const Strip middle{start + first.length, length - (near + far) * squeeze,
                           uvStart + first.uvLength, tile * uvPerUnit, true};
        Add(first);
        repeats ? AddTiles(middle, tile) : Add(middle);
        // Placed from the middle's full extent, not from the last strip added, so it lands
        // correctly even when earlier strips were empty and skipped.
        Add({middle.start + middle.length, far * squeeze, middle.uvStart + middle.uvLength,
             far * uvPerUnit, false});
    }

    std::span<const Strip> Get() const { return {strips, count}; }

private:
    void Add(const Strip& strip) {
        if (strip.length > 0) {
            strips[count++] = strip;
        }
    }

    void AddTiles(const Strip& middle, float tile) {
        // Keeps the strips within the array, which has room for maxTiles and two borders: a middle
        // of 1000 with tiles of 2 gets tiles of 7.8125. It also replaces a tile of zero or less
        // when borders use up the picture.
        tile = std::max(tile, middle.length / maxTiles);
        for (int i = 0; i < maxTiles && static_cast<float>(i) * tile < middle.length; ++i) {
            const float offset = static_cast<float>(i) * tile;
            // The last tile is cut short along with its picture: a middle of 250 with tiles of 100
            // gives 100, 100 and 50, the last showing half.
            const float length = std::min(tile, middle.length - offset);
            Add({middle.start + offset, length, middle.uvStart, middle.uvLength * length / tile,
                 true});
        }
    }

    Strip strips[maxTiles + 2];
    std::size_t count = 0;
};

/// A sweep about a point of the unit square. Angles are in eighths of a turn, clockwise from up.
struct Fan {
    Vector2 center;
    /// From the centre to the far edges.
    Vector2 reach;
    float firstAngle;
    float fullSweep;

    Vector2 GetRim(float angle) const {
        const Vector2 way{std::sin(angle * Pi / 4), std::cos(angle * Pi / 4)};
        // Dividing by the larger component pushes the direction out from a circle to the square.
        // An eighth of a turn gives (1, 1) before scaling by the reach, which is exactly a corner.
        return center + Vector2::Scale(way, reach) / std::max(std::abs(way.x), std::abs(way.y));
    }
};

Fan GetFan(const ImageFill& fill) {
    constexpr Vector2 corners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    constexpr Vector2 edges[] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
    // Keeps the index within the four table entries, whatever number was set.
    const int origin = fill.origin & 3;
    const auto turn = static_cast<float>(2 * origin);
    switch (fill.method) {
    case FillMethod::Radial90: return {corners[origin], {1, 1}, turn, 2};
    case FillMethod::Radial180:
        return {edges[origin], origin % 2 ? Vector2{1, 0.5f} : Vector2{0.5f, 1}, turn - 2, 4};
    // The origins run anticlockwise here, hence the minus: 0 starts at angle 4, pointing down, and
    // 1 at angle 2, pointing right.
    default: return {{0.5f, 0.5f}, {0.5f, 0.5f}, 4 - turn, 8};
    }
}

Vector2 PointIn(const Rect& rect, Vector2 share) {
    return rect.GetMin() + Vector2::Scale(rect.GetSize(), share);
}

} // namespace

void ImageMesh::AddFilled(const ImageFill& fill, const Rect& uv) const {
    // Written as a negation so that NaN draws nothing too.
    if (!(fill.amount > 0)) {
        return;
    }
    if (fill.amount >= 1) {
        builder.AddRect(area, color, uv);
    } else if (fill.method == FillMethod::Horizontal || fill.method == FillMethod::Vertical) {
        AddBar(fill, uv);
    } else {
        AddFan(fill, uv);
    }
}

void ImageMesh::AddGrid(const SpriteSlices& slices, bool repeats) const {
    const AxisCuts columns(area, slices, 0, repeats);
    const AxisCuts rows(area, slices, 1, repeats);
    for (const Strip& row : rows.Get()) {
        for (const Strip& column : columns.Get()) {
            // Only cells in the middle of both axes belong to the centre; edges and corners are
            // kept without it.
            if (slices.hasCenter || !row.isMiddle || !column.isMiddle) {
                builder.AddRect({column.start, row.start, column.length, row.length}, color,
                                {column.uvStart, row.uvStart, column.uvLength, row.uvLength});
            }
        }
    }
}

void ImageMesh::AddBar(const ImageFill& fill, const Rect& uv) const {
    const int axis = fill.method == FillMethod::Horizontal ? 0 : 1;
    Vector2 min = Vector2::Zero();
    Vector2 max = Vector2::One();
    // An amount of 0.25 from the far end covers shares 0.75 to 1. Any origin other than 1 counts
    // as the near end.
    if (fill.origin == 1) {
        min[axis] = 1 - fill.amount;
    } else {
        max[axis] = fill.amount;
    }
    builder.AddRect(Rect::FromMinMax(PointIn(area, min), PointIn(area, max)), color,
                    Rect::FromMinMax(PointIn(uv, min), PointIn(uv, max)));
}

void ImageMesh::AddFan(const ImageFill& fill, const Rect& uv) const {
    const Fan fan = GetFan(fill);
    const auto addVertex = [&](Vector2 share) {
        builder.AddVertex({Vector3::FromXY(PointIn(area, share)), color, PointIn(uv, share)});
        return builder.GetVertexCount() - 1;
    };
    const auto addRim = [&](float swept) {
        // Anticlockwise, the sweep starts at the far end of the range and runs back.
        const float angle = fill.clockwise ? swept : fan.fullSweep - swept;
        return addVertex(fan.GetRim(fan.firstAngle + angle));
    };

    // The square's corners lie at whole eighths, so each step follows one edge.
    const float sweep = fan.fullSweep * fill.amount;
    const int center = addVertex(fan.center);
    int previous = addRim(0);
    // The last step stops at the sweep itself: a full circle filled to 0.3 sweeps 2.4 eighths,
    // with rim points at 0, 1, 2 and 2.4 and so three triangles.
    for (int step = 1; step <= CeilToInt(sweep); ++step) {
        const int next = addRim(std::min(static_cast<float>(step), sweep));
        builder.AddTriangle(center, std::exchange(previous, next), next);
    }
}

} // namespace Engine
