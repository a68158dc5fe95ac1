#pragma once

#include "Engine/Render/DirtyRange.h"
#include "Engine/Render/Gl/GlObject.h"
#include "Engine/Render/Vertex.h"

#include <cstdint>
#include <span>
#include <vector>

inline namespace Engine {

/// Tells the bound vertex array where a vertex attribute lies in the bound buffer: `size`
/// components of the GL `type`, normalised unless they are floats, every `stride` bytes from
/// `offset` on.
void DescribeVertexAttribute(unsigned location, int size, unsigned type, size_t stride,
                             size_t offset);

/// Triangles that stay on the graphics card between frames. Only what was edited is uploaded
/// again, when it is next drawn. Front faces are clockwise. Whoever fills it keeps every index
/// below the number of vertices.
class Geometry {
public:
    std::span<const Vertex> GetVertices() const { return vertices; }
    std::span<const uint32_t> GetIndices() const { return indices; }

    /// Keeps what fits, and the memory of what does not.
    void Resize(size_t vertexCount, size_t indexCount);
    void Clear() { Resize(0, 0); }

    /// Adds triangles whose indices count from the first of `newVertices`. Returns the copies of
    /// the vertices.
    std::span<Vertex> Append(std::span<const Vertex> newVertices,
                             std::span<const uint32_t> newIndices);
    /// The same with `vertexCount` vertices of default values, for the caller to fill in.
    std::span<Vertex> Append(size_t vertexCount, std::span<const uint32_t> newIndices);

    /// The range must exist.
    std::span<Vertex> EditVertices(size_t first, size_t count);
    std::span<uint32_t> EditIndices(size_t first, size_t count);

private:
    friend class Painter;

    struct Buffer {
        GlObject object{GlObject::Kind::Buffer};
        size_t capacity = 0;
        DirtyRange dirty;

        template <class Element>
        void Upload(unsigned target, const std::vector<Element>& elements);
    };

    void Bind();

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    Buffer vertexBuffer;
    Buffer indexBuffer;
    GlObject layout{GlObject::Kind::VertexArray};
};

} // namespace Engine
