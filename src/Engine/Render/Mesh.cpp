/*
 * Keeps a mesh as separate lists of positions, normals, colours, texture coordinates and
 * triangles, and packs them into one Geometry for drawing. Changes only mark the geometry stale;
 * GetGeometry rebuilds it on the next request, so several changes in a row cost one build.
 * SetTriangles, Exchange and OnFieldsSet check the triangle lists, since RecalculateNormals
 * indexes the vertices without looking. Changes to the positions also update the bounds.
 */
#include "Engine/Render/Mesh.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Render/Primitives.h"

#include <algorithm>

inline namespace Engine {

namespace {

template <class T>
T GetOr(const std::vector<T>& items, size_t index, T fallback) {
    return index < items.size() ? items[index] : fallback;
}

template <class T, class Projection>
void Gather(std::vector<T>& items, std::span<const Vertex> vertices, Projection project) {
    items.resize(vertices.size());
    std::ranges::transform(vertices, items.begin(), project);
}

void AssignPrimitive(Mesh& mesh, PrimitiveType type) {
    const Geometry shape = BuildPrimitive(type);
    mesh.Assign(shape.GetVertices(), shape.GetIndices());
}

} // namespace

DEFINE_TYPE(Mesh) {
    table.Field<&Mesh::primitive>("primitive")
        .Field<&Mesh::vertices>("vertices")
        .Field<&Mesh::normals>("normals")
        .Field<&Mesh::colors>("colors")
        .Field<&Mesh::uv0>("uv")
        .Field<&Mesh::uv1>("uv2")
        .Field<&Mesh::triangles>("triangles")
        .Field<&Mesh::extraSubMeshes>("extraSubMeshes");
}

Ref<Mesh> Mesh::CreatePrimitive(PrimitiveType type) {
    auto mesh = MakeRef<Mesh>();
    mesh->SetName(EnumName(type));
    AssignPrimitive(*mesh, type);
    return mesh;
}

void Mesh::SetVertices(const std::vector<Vector3>& value) {
    const bool hasShrunk = value.size() < vertices.size();
    vertices = value;
    // Sub-meshes that name a lost vertex are emptied, not removed, so the numbers of the others
    // stay. Going from 4 vertices to 3, {0, 2, 3} is cleared and {0, 1, 2} kept.
    const auto dropIfBroken = [this](std::vector<int>& indices) {
        if (!NamesTriangles(indices)) {
            indices.clear();
        }
    };
    if (hasShrunk) {
        dropIfBroken(triangles);
        std::ranges::for_each(extraSubMeshes, dropIfBroken);
    }
    UpdateBounds();
    isGeometryStale = true;
}

void Mesh::SetNormals(const std::vector<Vector3>& value) {
    normals = value;
    isGeometryStale = true;
}

void Mesh::SetColors(const std::vector<Color>& value) {
    colors = value;
    isGeometryStale = true;
}

const std::vector<Vector2>& Mesh::GetUVs(int channel) const {
    return CheckIndex(channel, 2) == 0 ? uv0 : uv1;
}

void Mesh::SetUVs(int channel, const std::vector<Vector2>& value) {
    (CheckIndex(channel, 2) == 0 ? uv0 : uv1) = value;
    isGeometryStale = true;
}

const std::vector<int>& Mesh::GetTriangles(int subMesh) const {
    return CheckIndex(subMesh, GetSubMeshCount()) == 0 ? triangles : extraSubMeshes[subMesh - 1];
}

void Mesh::SetTriangles(const std::vector<int>& value, int subMesh) {
    // One past the last is allowed and appends a sub-mesh.
    CheckIndex(subMesh, GetSubMeshCount() + 1);
    CheckTriangles(value);
    if (subMesh == GetSubMeshCount()) {
        extraSubMeshes.push_back(value);
    } else {
        (subMesh == 0 ? triangles : extraSubMeshes[subMesh - 1]) = value;
    }
    isGeometryStale = true;
}

// Replaces every list and leaves no extra sub-meshes. The indices are stored as given, so they
// have to name vertices of `newVertices`, three to a triangle.
void Mesh::Assign(std::span<const Vertex> newVertices, std::span<const uint32_t> indices) {
    Gather(vertices, newVertices, &Vertex::position);
    Gather(normals, newVertices, &Vertex::normal);
    Gather(colors, newVertices, [](const Vertex& vertex) { return vertex.color.ToColor(); });
    Gather(uv0, newVertices, &Vertex::uv0);
    Gather(uv1, newVertices, &Vertex::uv1);
    triangles.assign(indices.begin(), indices.end());
    extraSubMeshes.clear();
    UpdateBounds();
    isGeometryStale = true;
}

void Mesh::Exchange(Lists& lists) {
    // Checked against the incoming vertices and before any swap, so a throw changes neither side.
    // Afterwards `lists` holds the mesh's old vertices, coordinates and triangles, and no list was
    // copied.
    CheckTriangles(lists.triangles, lists.vertices.size());
    vertices.swap(lists.vertices);
    uv0.swap(lists.uv);
    triangles.swap(lists.triangles);
    normals.clear();
    colors.clear();
    uv1.clear();
    extraSubMeshes.clear();
    UpdateBounds();
    isGeometryStale = true;
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), {});
    for (int subMesh = 0; subMesh < GetSubMeshCount(); ++subMesh) {
        const std::vector<int>& indices = GetTriangles(subMesh);
        for (size_t i = 0; i < indices.size(); i += 3) {
            const Vector3 origin = vertices[indices[i]];
            // With edges of length 1 the cross product is as long as the sine of the angle at the
            // first corner, whatever the triangle's size: 1 for a right angle, 0.5 for 30 degrees.
            // A vertex shared by several triangles sums these up and so gets a blended normal.
            const Vector3 face = Vector3::Cross((vertices[indices[i + 1]] - origin).Normalized(),
                                                (vertices[indices[i + 2]] - origin).Normalized());
            for (const int corner : std::span(indices).subspan(i, 3)) {
                normals[corner] += face;
            }
        }
    }
    std::ranges::transform(normals, normals.begin(), &Vector3::Normalized);
    isGeometryStale = true;
}

Geometry& Mesh::GetGeometry() {
    if (std::exchange(isGeometryStale, false)) {
        BuildGeometry();
    }
    return geometry;
}

// Sub-meshes lie end to end: with 6 and 3 indices, sub-mesh 1 starts at 6. Passing the count of
// sub-meshes gives the total, here 9.
size_t Mesh::GetFirstIndex(int subMesh) const {
    size_t first = 0;
    for (int earlier = 0; earlier < subMesh; ++earlier) {
        first += GetTriangles(earlier).size();
    }
    return first;
}

void Mesh::OnFieldsSet() {
    // A primitive replaces whatever lists came with it, and is forgotten once used, so that it
    // does not overwrite later changes when fields are set again.
    if (const auto type = std::exchange(primitive, std::nullopt)) {
        AssignPrimitive(*this, *type);
    }
    for (int subMesh = 0; subMesh < GetSubMeshCount(); ++subMesh) {
        CheckTriangles(GetTriangles(subMesh));
    }
    UpdateBounds();
    isGeometryStale = true;
}

bool Mesh::NamesTriangles(const std::vector<int>& indices, size_t vertexCount) {
    const auto isVertex = [vertexCount](int index) {
        return index >= 0 && static_cast<size_t>(index) < vertexCount;
    };
    return indices.size() % 3 == 0 && std::ranges::all_of(indices, isVertex);
}

void Mesh::CheckTriangles(const std::vector<int>& indices) const {
    CheckTriangles(indices, vertices.size());
}

void Mesh::CheckTriangles(const std::vector<int>& indices, size_t vertexCount) {
    if (!NamesTriangles(indices, vertexCount)) {
        throw std::invalid_argument("triangles: each must name three of the mesh's vertices");
    }
}

void Mesh::UpdateBounds() {
    // Starting from the first vertex keeps the origin out of the bounds of a mesh that lies
    // elsewhere.
    Vector3 min = GetOr(vertices, 0, {});
    Vector3 max = min;
    for (const Vector3 vertex : vertices) {
        min = Vector3::Min(min, vertex);
        max = Vector3::Max(max, vertex);
    }
    bounds = Bounds::FromMinMax(min, max);
}

void Mesh::BuildGeometry() {
    geometry.Resize(vertices.size(), GetFirstIndex(GetSubMeshCount()));
    const std::span<Vertex> built = geometry.EditVertices(0, vertices.size());
    for (size_t i = 0; i < built.size(); ++i) {
        // The other lists may be shorter than the positions: with 4 vertices and 2 colours, the
        // last two vertices are white.
        built[i] = {vertices[i], Color32::From(GetOr(colors, i, Color::White())), GetOr(uv0, i, {}),
                    GetOr(uv1, i, {}), GetOr(normals, i, Vertex().normal)};
    }
    auto next = geometry.EditIndices(0, geometry.GetIndices().size()).begin();
    for (int subMesh = 0; subMesh < GetSubMeshCount(); ++subMesh) {
        // The order has to match the one that GetFirstIndex counts in.
        next = std::ranges::copy(GetTriangles(subMesh), next).out;
    }
}

} // namespace Engine
