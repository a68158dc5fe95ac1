/*
 * Builds a flat band of triangles along a list of points, turned towards a view. Drawing and
 * baking both go through `Build`, which moves the points by a matrix, drops repeats and sets two
 * vertices at each point, one on each side. The geometry is shared by all ribbons, so it must be
 * used before the next build.
 */
#include "Engine/Render/RibbonRenderer.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Transform.h"

#include <array>

inline namespace Engine {

namespace {

/// Caps how far the edges of a sharp corner reach out, in widths.
constexpr float maxCornerStretch = 2;

float GetLength(std::span<const Vector3> points) {
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        length += Vector3::Distance(points[i - 1], points[i]);
    }
    return length;
}

/// From a point to the left edge of a band one unit wide on each side, mitred at corners.
Vector3 GetEdgeOffset(std::span<const Vector3> points, size_t i, Vector3 sight) {
    const auto leftOf = [&](Vector3 along) { return Vector3::Cross(sight, along).Normalized(); };
    // At the first point the difference is zero, so only the segment after it gives a direction.
    // The last point mirrors this.
    const Vector3 before = leftOf(points[i] - points[i > 0 ? i - 1 : i]);
    const Vector3 after = leftOf(points[std::min(i + 1, points.size() - 1)] - points[i]);
    const Vector3 left = (before + after).Normalized();
    const float cosine = std::max(Vector3::Dot(left, before), Vector3::Dot(left, after));
    // Dividing by the cosine keeps the band's width through a corner: a turn of 90 degrees gives 1
    // / 0.707, about 1.41. A turn of 150 degrees would give 3.86, but the cosine is held at 0.5 or
    // more, so the offset stops at 2.
    return left / std::max(cosine, 1 / maxCornerStretch);
}

} // namespace

DEFINE_TYPE(RibbonRenderer) {
    table.Field<&RibbonRenderer::startWidth>("startWidth")
        .Field<&RibbonRenderer::endWidth>("endWidth")
        .Field<&RibbonRenderer::startColor>("startColor")
        .Field<&RibbonRenderer::endColor>("endColor");
}

Bounds RibbonRenderer::GetBounds() const {
    const std::span<const Vector3> points = GetPoints();
    if (points.empty()) {
        return {GetTransform().GetPosition(), {}};
    }
    // Starts at a real point, so that the origin does not get into the box.
    Bounds bounds{points.front(), {}};
    for (const Vector3 point : points) {
        bounds.Encapsulate(point);
    }
    bounds = bounds.Transformed(GetPointsToWorld());
    // Added after the transform, because widths are not scaled by the matrix. A negative width
    // counts by its size.
    bounds.size += Vector3::One() * std::max(std::abs(startWidth), std::abs(endWidth));
    return bounds;
}

void RibbonRenderer::BakeMesh(Mesh& mesh, const Handle<Camera>& camera, bool useTransform) const {
    const Geometry& band = Build(camera ? camera->GetView() : View(),
                                 useTransform ? GetPointsToWorld() : Matrix4x4::Identity());
    mesh.Assign(band.GetVertices(), band.GetIndices());
}

void RibbonRenderer::DrawWith(Painter& painter, DrawState& state, int) {
    const Geometry& band = Build(painter.GetView(), GetPointsToWorld());
    // A negative width swaps the two edges and so reverses the triangles' winding.
    state.twoSided = true;
    painter.Draw(band.GetVertices(), band.GetIndices(), state);
}

const Geometry& RibbonRenderer::Build(const View& view, const Matrix4x4& pointsToWorld) const {
    static std::vector<Vector3> points;
    static Geometry band;
    points.clear();
    band.Clear();
    for (const Vector3 stored : GetPoints()) {
        const Vector3 point = pointsToWorld.MultiplyPoint3x4(stored);
        // A repeated point would make a segment without direction. Dropping repeats also keeps the
        // length above zero for the division below.
        if (points.empty() || point != points.back()) {
            points.push_back(point);
        }
    }
    if (points.size() < 2) {
        return band;
    }

    // Three points give 6 vertices and 12 indices.
    band.Resize(points.size() * 2, (points.size() - 1) * 6);
    const float length = GetLength(points);
    float travelled = 0;
    for (uint32_t i = 0; i < points.size(); ++i) {
        if (i > 0) {
            travelled += Vector3::Distance(points[i - 1], points[i]);
            const uint32_t left = i * 2;
            // Two triangles join this pair of vertices to the one before: for `i` = 1 they are 1,
            // 0, 2 and 2, 3, 1.
            std::ranges::copy(std::array{left - 1, left - 2, left, left, left + 1, left - 1},
                              band.EditIndices((i - 1) * 6, 6).begin());
        }
        const float u = travelled / length;
        const Vector3 sight = view.GetDirectionTo(points[i]);
        // The offset reaches to one side only, hence half the width.
        const Vector3 offset = GetEdgeOffset(points, i, sight) * Lerp(startWidth, endWidth, u) / 2;
        const Color32 color = Color32::From(Color::Lerp(startColor, endColor, u));
        const std::span<Vertex> edges = band.EditVertices(i * 2, 2);
        edges[0] = {points[i] + offset, color, {u, 1}, {}, -sight};
        edges[1] = {points[i] - offset, color, {u, 0}, {}, -sight};
    }
    return band;
}

} // namespace Engine
