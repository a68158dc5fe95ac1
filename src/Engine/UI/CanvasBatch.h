#pragma once

#include "Engine/Render/Geometry.h"
#include "Engine/Render/Painter.h"
#include "Engine/UI/CanvasContents.h"

inline namespace Engine {

/// The meshes of a canvas's graphics, merged into one piece of geometry that stays on the graphics
/// card. A graphic is copied in again only when it has changed, and neighbours with the same
/// material, texture and clip share a draw call.
class CanvasBatch {
public:
    /// The vertices are kept in the space of `root`.
    void Update(const CanvasContents& contents, const Canvas& root);
    void Draw(Painter& painter);

    /// Lets go of the materials and textures.
    void DropCalls() { calls.clear(); }

private:
    /// All that decides a graphic's vertices in the batch.
    struct VertexStamp {
        std::uint64_t meshVersion = 0;
        std::uint32_t transformVersion = 0;
        Color32 tint;
        std::size_t first = 0;

        bool operator==(const VertexStamp&) const = default;
    };

    /// All that decides its indices.
    struct IndexStamp {
        std::uint64_t meshVersion = 0;
        std::size_t firstVertex = 0;
        std::size_t first = 0;

        bool operator==(const IndexStamp&) const = default;
    };

    /// What was last written for one place in the drawing order.
    struct Slot {
        VertexStamp vertices;
        IndexStamp indices;
        Rect bounds;
    };

    struct Call {
        DrawState state;
        std::size_t firstIndex;
        std::size_t indexCount;
    };

    struct Space;

    void Reserve(std::size_t vertexCount, std::size_t indexCount);
    void WriteVertices(Slot& slot, const CanvasContents::Item& item, const Space& space);
    void WriteIndices(const Slot& slot, const Graphic& graphic);
    void AddToCalls(const Graphic& graphic, const std::optional<Rect>& clip,
                    std::size_t firstIndex);

    Geometry geometry;
    Matrix4x4 canvasToWorld;
    std::vector<Slot> slots;
    std::vector<Call> calls;
};

} // namespace Engine
