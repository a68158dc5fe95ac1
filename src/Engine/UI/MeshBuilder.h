#pragma once

#include "Engine/Base/RefCounted.h"
#include "Engine/Math/Rect.h"
#include "Engine/Render/Vertex.h"

#include <cstdint>
#include <span>
#include <vector>

inline namespace Engine {

/// The triangles of one graphic, in its local space. Every index names a vertex that exists.
class MeshBuilder final : public RefCounted {
public:
    /// Keeps the memory.
    void Clear();

    int GetVertexCount() const { return static_cast<int>(vertices.size()); }
    std::span<Vertex> GetVertices() { return vertices; }
    std::span<const Vertex> GetVertices() const { return vertices; }
    std::span<const std::uint32_t> GetIndices() const { return indices; }

    void AddVertex(const Vertex& vertex) { vertices.push_back(vertex); }

    /// Throws unless the three vertices have been added.
    void AddTriangle(int a, int b, int c);

    /// The corners go round the quad, in either direction.
    void AddQuad(std::span<const Vertex, 4> corners);

    /// Bottom-left, top-left, top-right, bottom-right.
    void AddRect(const Rect& area, Color32 color, const Rect& uv = {0, 0, 1, 1});

    /// Replaces `list` with three vertices for each triangle.
    void GetTriangleList(std::vector<Vertex>& list) const;

    /// Replaces the mesh with a triangle for each three vertices.
    void SetTriangleList(std::span<const Vertex> list);

private:
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

} // namespace Engine
