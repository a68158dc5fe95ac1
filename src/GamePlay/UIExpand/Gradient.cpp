/*
 * Colours vertices by their height between the lowest and highest point of the whole mesh. Both
 * `ModifyMesh` forms measure the range first and then ask `At` for each vertex; one writes into
 * the builder's vertices, the other sets a colour array.
 */
#include "GamePlay/UIExpand/Gradient.h"

#include "Engine/Base/FieldTable.h"

#include <algorithm>

namespace UIExpand {

namespace {

template <class Range, class Height>
std::pair<float, float> HeightRange(const Range& range, Height height) {
    // `minmax` returns elements, not heights, hence the second projection. It needs a range that
    // is not empty, which both callers check.
    const auto [lowest, highest] = std::ranges::minmax(range, {}, height);
    return {height(lowest), height(highest)};
}

} // namespace

DEFINE_TYPE(Gradient) {
    table.Field<&Gradient::topColor>("topColor").Field<&Gradient::bottomColor>("bottomColor");
}

Color32 Gradient::At(float y, float lowest, float highest) const {
    // Written as a negation so that NaN heights also end here, and the division below cannot be by
    // zero.
    if (!(highest > lowest)) {
        return topColor;
    }
    // Height 25 between 0 and 100 gives 0.25, a quarter of the way from bottom to top.
    return Color32::Lerp(bottomColor, topColor, (y - lowest) / (highest - lowest));
}

void Gradient::ModifyMesh(MeshBuilder& mesh) {
    const std::span<Vertex> vertices = mesh.GetVertices();
    if (!IsActiveAndEnabled() || vertices.empty()) {
        return;
    }
    const auto [lowest, highest] =
        HeightRange(vertices, [](const Vertex& vertex) { return vertex.position.y; });
    for (Vertex& vertex : vertices) {
        vertex.color = At(vertex.position.y, lowest, highest);
    }
}

void Gradient::ModifyMesh(Mesh& mesh) const {
    const std::vector<Vector3>& vertices = mesh.GetVertices();
    if (!IsActiveAndEnabled() || vertices.empty()) {
        return;
    }
    const auto [lowest, highest] =
        HeightRange(vertices, [](const Vector3& vertex) { return vertex.y; });
    std::vector<Color> colors(vertices.size());
    std::ranges::transform(vertices, colors.begin(), [&](const Vector3& vertex) {
        return At(vertex.y, lowest, highest).ToColor();
    });
    mesh.SetColors(colors);
}

} // namespace UIExpand
