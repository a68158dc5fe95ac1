/*
 * Builds an indexed triangle mesh and converts it to and from a flat list of triangles. The adding
 * methods check or derive each index, which lets `GetTriangleList` look vertices up without
 * checking.
 */
#include "Engine/UI/MeshBuilder.h"

#include "Engine/Base/Errors.h"

#include <numeric>

inline namespace Engine {

void MeshBuilder::Clear() {
    vertices.clear();
    indices.clear();
}

void MeshBuilder::AddTriangle(int a, int b, int c) {
    const auto check = [this](int index) {
        return static_cast<std::uint32_t>(CheckIndex(index, vertices.size()));
    };
    // The three checks run before the insertion, so a bad index leaves the mesh unchanged.
    indices.insert(indices.end(), {check(a), check(b), check(c)});
}

void MeshBuilder::AddQuad(std::span<const Vertex, 4> corners) {
    // By value: the corners may be this mesh's own vertices.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {corners[0], corners[1], corners[2], corners[3]});
    // Splits the quad along the diagonal from corner 0 to corner 2. With four vertices already
    // there, the indices are 4, 5, 6 and 6, 7, 4.
    indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

void MeshBuilder::AddRect(const Rect& area, Color32 color, const Rect& uv) {
    const Vertex corners[] = {
        {{area.x, area.y}, color, {uv.x, uv.y}},
        {{area.x, area.GetYMax()}, color, {uv.x, uv.GetYMax()}},
        {{area.GetXMax(), area.GetYMax()}, color, {uv.GetXMax(), uv.GetYMax()}},
        {{area.GetXMax(), area.y}, color, {uv.GetXMax(), uv.y}},
    };
    AddQuad(corners);
}

void MeshBuilder::GetTriangleList(std::vector<Vertex>& list) const {
    list.clear();
    for (const std::uint32_t index : indices) {
        list.push_back(vertices[index]);
    }
}

void MeshBuilder::SetTriangleList(std::span<const Vertex> list) {
    // Drops an incomplete last triangle: 8 vertices become 6.
    list = list.first(list.size() - list.size() % 3);
    // `list` must not view this mesh's own vertices, as `assign` cannot take a range from the
    // vector it fills.
    vertices.assign(list.begin(), list.end());
    indices.resize(list.size());
    std::iota(indices.begin(), indices.end(), 0u);
}

} // namespace Engine
