/*
 * Merges the meshes of a canvas's graphics into one geometry and splits it into draw calls. Update
 * walks the contents in drawing order and gives each graphic a slot, whose stamps tell whether its
 * vertices or indices must be written again. The calls are rebuilt on each Update from the
 * material, texture and clip of neighbouring graphics, and Draw only replays them.
 */
#include "Engine/UI/CanvasBatch.h"

#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"

#include <algorithm>

inline namespace Engine {

namespace {

Color32 Multiply(Color32 color, Color32 tint) {
    const auto product = [](int a, int b) {
        // Adding 127 rounds to the nearest value: 100 times 130 gives 13127 / 255 = 51, where
        // plain division would cut 50.98 down to 50. A tint of 255 leaves a channel unchanged.
        return static_cast<std::uint8_t>((a * b + 127) / 255);
    };
    return {product(color.r, tint.r), product(color.g, tint.g), product(color.b, tint.b),
            product(color.a, tint.a)};
}

} // namespace

/// The space of the root canvas.
struct CanvasBatch::Space {
    explicit Space(const Canvas& root)
        : fromWorld(root.GetTransform().GetWorldToLocalMatrix()),
          screenCorner(root.GetRectTransform().GetRect().GetMin()),
          pixelsPerUnit(root.GetScaleFactor()), snapsToPixels(root.IsPixelPerfect()) {}

    Matrix4x4 From(const Transform& transform) const {
        Matrix4x4 matrix = fromWorld * transform.GetLocalToWorldMatrix();
        for (int axis = 0; snapsToPixels && axis < 2; ++axis) {
            // Only the origin is snapped, and it is measured from the corner, because the middle
            // of a screen with an odd width lies between two pixels. With the corner at -100 and 2
            // pixels to a unit, an origin of -89.8 is 20.4 pixels in, rounds to 20 and lands on
            // -90.
            const float pixel = std::round((matrix(axis, 3) - screenCorner[axis]) * pixelsPerUnit);
            matrix(axis, 3) = screenCorner[axis] + pixel / pixelsPerUnit;
        }
        return matrix;
    }

    Matrix4x4 fromWorld;
    Vector2 screenCorner;
    float pixelsPerUnit;
    bool snapsToPixels;
};

void CanvasBatch::Update(const CanvasContents& contents, const Canvas& root) {
    const Space space(root);
    canvasToWorld = root.GetTransform().GetLocalToWorldMatrix();
    // Slots belong to places in the drawing order, not to graphics, so a graphic inserted early
    // makes those that move behind it be written again.
    slots.resize(contents.GetItems().size());
    calls.clear();

    // What is out of sight keeps its vertices and gives up only its indices, so that it neither
    // splits a draw call nor moves the vertices that follow.
    std::size_t vertexCount = 0;
    std::size_t indexCount = 0;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const CanvasContents::Item& item = contents.GetItems()[i];
        const CanvasContents::Scope& scope = contents.GetScope(item);
        const Graphic& graphic = *item.graphic;
        const MeshBuilder& mesh = *graphic.mesh;
        Slot& slot = slots[i];
        Reserve(vertexCount + mesh.GetVertices().size(), indexCount + mesh.GetIndices().size());

        const Color32 tint = Color32::From(graphic.tint.WithAlpha(graphic.tint.a * scope.alpha));
        const VertexStamp vertices{graphic.meshVersion, item.transform->GetVersion(), tint,
                                   vertexCount};
        // The new stamp is stored before the comparison, since WriteVertices reads the offset and
        // the tint from the slot. It also refreshes the bounds, which the clip test below relies
        // on.
        if (std::exchange(slot.vertices, vertices) != vertices) {
            WriteVertices(slot, item, space);
        }
        vertexCount += mesh.GetVertices().size();

        const std::optional<Rect> clip = graphic.IsMaskable() ? scope.clip : std::nullopt;
        if (tint.a == 0 || mesh.GetIndices().empty() || (clip && !clip->Overlaps(slot.bounds))) {
            // Graphics further on may now use this room for their indices. If the old stamp
            // stayed, it could match again later and leave foreign indices in place.
            slot.indices = {};
            continue;
        }
        const IndexStamp indices{graphic.meshVersion, vertices.first, indexCount};
        if (std::exchange(slot.indices, indices) != indices) {
            WriteIndices(slot, graphic);
        }
        AddToCalls(graphic, clip, indexCount);
        // With three graphics of 4 vertices and 6 indices each and the second out of sight, the
        // third keeps its vertices at 8 but has its indices at 6.
        indexCount += mesh.GetIndices().size();
    }
}

void CanvasBatch::Draw(Painter& painter) {
    for (const Call& call : calls) {
        painter.Draw(geometry, call.firstIndex, call.indexCount, call.state);
    }
}

void CanvasBatch::Reserve(std::size_t vertexCount, std::size_t indexCount) {
    const std::size_t vertices = geometry.GetVertices().size();
    const std::size_t indices = geometry.GetIndices().size();
    if (vertexCount > vertices || indexCount > indices) {
        // Each size only grows: asking for 120 vertices and 50 indices where 100 and 200 exist
        // gives 120 and 200. Slots already up to date are not written again, so they depend on
        // Resize keeping the contents.
        geometry.Resize(std::max(vertexCount, vertices), std::max(indexCount, indices));
    }
}

void CanvasBatch::WriteVertices(Slot& slot, const CanvasContents::Item& item, const Space& space) {
    const std::span<const Vertex> source = item.graphic->GetMesh().GetVertices();
    // Without a vertex the box below would stay infinite.
    if (source.empty()) {
        return;
    }
    const Matrix4x4 toCanvas = space.From(*item.transform);
    // The box starts inside out, so the first vertex sets both corners.
    Vector2 min{INFINITY, INFINITY};
    Vector2 max = -min;
    const std::span<Vertex> target = geometry.EditVertices(slot.vertices.first, source.size());
    std::ranges::transform(source, target.begin(), [&](Vertex vertex) {
        vertex.position = toCanvas.MultiplyPoint3x4(vertex.position);
        vertex.color = Multiply(vertex.color, slot.vertices.tint);
        min = Vector2::Min(min, vertex.position.XY());
        max = Vector2::Max(max, vertex.position.XY());
        return vertex;
    });
    slot.bounds = Rect::FromMinMax(min, max);
}

void CanvasBatch::WriteIndices(const Slot& slot, const Graphic& graphic) {
    const std::span<const std::uint32_t> source = graphic.GetMesh().GetIndices();
    const auto offset = static_cast<std::uint32_t>(slot.indices.firstVertex);
    // Mesh indices count from the mesh's own first vertex. For one placed at 8, the indices 0 to 3
    // become 8 to 11.
    std::ranges::transform(source, geometry.EditIndices(slot.indices.first, source.size()).begin(),
                           [offset](std::uint32_t index) { return index + offset; });
}

void CanvasBatch::AddToCalls(const Graphic& graphic, const std::optional<Rect>& clip,
                             std::size_t firstIndex) {
    const Ref<Material>& material = graphic.GetMaterial();
    const auto fits = [&](const DrawState& state) {
        return state.material == material && state.texture == graphic.meshTexture &&
               state.clip == clip;
    };
    // Only the last call is a candidate, because joining an earlier one would draw this graphic
    // beneath those in between.
    if (calls.empty() || !fits(calls.back().state)) {
        const DrawState state{.material = material,
                              .texture = graphic.meshTexture,
                              .objectToWorld = canvasToWorld,
                              .clip = clip,
                              .twoSided = true};
        calls.push_back({state, firstIndex, 0});
    }
    // Visible graphics have their indices back to back, so a longer count is enough to take this
    // one in.
    calls.back().indexCount += graphic.GetMesh().GetIndices().size();
}

} // namespace Engine
