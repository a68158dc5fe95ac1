/*
 * Keeps vertices and indices in memory and mirrors them in GL buffers. Edits only widen a dirty
 * range in each buffer; Bind later uploads those ranges and leaves the vertex array bound for
 * drawing.
 */
#include "Engine/Render/Geometry.h"

#include <GLES3/gl3.h>

#include <algorithm>

inline namespace Engine {
namespace {

// The locations are those of builtin/Shaders/Prelude.glsl.
void DescribeVertex() {
    const auto attribute = [](GLuint location, GLint size, GLenum type, size_t offset) {
        DescribeVertexAttribute(location, size, type, sizeof(Vertex), offset);
    };
    attribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
    attribute(1, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    attribute(2, 2, GL_FLOAT, offsetof(Vertex, uv0));
    attribute(3, 2, GL_FLOAT, offsetof(Vertex, uv1));
    attribute(4, 3, GL_FLOAT, offsetof(Vertex, normal));
}

} // namespace

void DescribeVertexAttribute(unsigned location, int size, unsigned type, size_t stride,
                             size_t offset) {
    glEnableVertexAttribArray(location);
    // Types other than float are normalised, so a colour byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(location, size, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

void Geometry::Resize(size_t vertexCount, size_t indexCount) {
    // Only growth marks elements, and it must do so before the resize, while the old size is still
    // known. A range left past the end by shrinking is cut in Upload.
    if (vertexCount > vertices.size()) {
        vertexBuffer.dirty.Add(vertices.size(), vertexCount - vertices.size());
    }
    if (indexCount > indices.size()) {
        indexBuffer.dirty.Add(indices.size(), indexCount - indices.size());
    }
    vertices.resize(vertexCount);
    indices.resize(indexCount);
}

std::span<Vertex> Geometry::Append(std::span<const Vertex> newVertices,
                                   std::span<const uint32_t> newIndices) {
    const std::span<Vertex> added = Append(newVertices.size(), newIndices);
    std::ranges::copy(newVertices, added.begin());
    return added;
}

std::span<Vertex> Geometry::Append(size_t vertexCount, std::span<const uint32_t> newIndices) {
    // Both sizes are read before anything grows, as they say where the new part starts. The input
    // spans must not point into this geometry, because growing may move its storage.
    const size_t base = vertices.size();
    const size_t firstIndex = indices.size();
    vertexBuffer.dirty.Add(base, vertexCount);
    indexBuffer.dirty.Add(firstIndex, newIndices.size());
    vertices.resize(base + vertexCount);
    indices.resize(firstIndex + newIndices.size());
    const std::span<uint32_t> added = std::span(indices).subspan(firstIndex);
    for (size_t i = 0; i < newIndices.size(); ++i) {
        // With 4 vertices present, the indices 0, 1, 2 are stored as 4, 5, 6.
        added[i] = static_cast<uint32_t>(base) + newIndices[i];
    }
    return std::span(vertices).subspan(base);
}

std::span<Vertex> Geometry::EditVertices(size_t first, size_t count) {
    // Marked before the caller writes, which works because the data is read only at the next Bind.
    // Writes through the span after that Bind are not marked.
    vertexBuffer.dirty.Add(first, count);
    return std::span(vertices).subspan(first, count);
}

std::span<uint32_t> Geometry::EditIndices(size_t first, size_t count) {
    indexBuffer.dirty.Add(first, count);
    return std::span(indices).subspan(first, count);
}

template <class Element>
void Geometry::Buffer::Upload(unsigned target, const std::vector<Element>& elements) {
    // A new buffer object has no store yet, so a capacity of zero makes any elements go through
    // glBufferData.
    if (object.Create()) {
        capacity = 0;
    }
    glBindBuffer(target, object.GetName());
    // The list may have shrunk since the edit: a range of 0 to 10 over 6 elements ends at 6, and
    // one of 8 to 10 becomes empty.
    dirty.end = std::min(dirty.end, elements.size());

    // Replacing the whole store, where that costs no more, spares the driver from waiting for
    // the draws that still read the old one.
    if (elements.size() > capacity || (dirty.first == 0 && dirty.end == elements.size())) {
        capacity = elements.size();
        glBufferData(target, capacity * sizeof(Element), elements.data(), GL_DYNAMIC_DRAW);
    } else if (!dirty.IsEmpty()) {
        glBufferSubData(target, dirty.first * sizeof(Element),
                        (dirty.end - dirty.first) * sizeof(Element), &elements[dirty.first]);
    }
    dirty = {};
}

void Geometry::Bind() {
    const bool isNew = layout.Create();
    // The vertex array must be bound first, since it records the index buffer binding made below.
    glBindVertexArray(layout.GetName());
    vertexBuffer.Upload(GL_ARRAY_BUFFER, vertices);
    indexBuffer.Upload(GL_ELEMENT_ARRAY_BUFFER, indices);
    // Attributes refer to the buffer bound to GL_ARRAY_BUFFER when they are described, so this
    // follows the vertex upload. Once is enough, as later uploads replace the store but keep the
    // buffer's name.
    if (isNew) {
        DescribeVertex();
    }
}

} // namespace Engine
