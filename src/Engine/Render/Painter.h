#pragma once

#include "Engine/Render/Geometry.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/View.h"

#include <optional>

inline namespace Engine {

/// How triangles are drawn.
struct DrawState {
    /// None draws with the error shader.
    Ref<Material> material;
    /// Takes the place of the material's "_MainTex".
    Ref<Texture> texture;
    Matrix4x4 objectToWorld;
    /// Hides what lies outside, with any shader. In the x and y of the vertices.
    std::optional<Rect> clip;
    /// Values that hold over the material's.
    const ShaderProperties* properties = nullptr;
    /// Draws back faces too, whatever the shader says.
    bool twoSided = false;
    /// -1 draws every pass in order.
    int pass = -1;
};

/// Draws into a view's target; it has finished when it is destroyed. No script may run while one
/// exists. Without a window it draws nothing, but still counts. Main thread.
class Painter {
public:
    /// Since the program started.
    static uint64_t GetDrawCallCount();

    /// `view` must outlive the painter.
    explicit Painter(const View& view);
    Painter(const Painter&) = delete;
    ~Painter();

    const View& GetView() const { return view; }

    void Clear(bool clearDepth, std::optional<Color> color);

    /// Draws a range of indices, which must exist, in one call a pass.
    void Draw(Geometry& geometry, size_t firstIndex, size_t indexCount, const DrawState& state);

    /// Draws triangles that are made anew each frame. Those that follow each other with the same
    /// material and texture, and neither clip nor properties, share one call, up to 65,536
    /// vertices where the shader reads only what a `SlimVertex` has.
    void Draw(std::span<const Vertex> vertices, std::span<const uint32_t> indices,
              const DrawState& state);

    /// Room for vertices in a batch: one of the two spans has them, as the batch's shader needs.
    struct BatchRoom {
        std::span<Vertex> vertices;
        std::span<SlimVertex> slimVertices;
    };

    /// Room in the batch for triangles that `Draw` would batch, without a state: `vertexCount`
    /// vertices, which the caller fills in in world space before anything else is drawn, and
    /// `indices` that count from the first of them. `objectToWorld` only decides the winding.
    BatchRoom AddToBatch(Material* material, Texture* texture, bool twoSided,
                         const Matrix4x4& objectToWorld, size_t vertexCount,
                         std::span<const uint32_t> indices);

private:
    /// Whether every pass of its shader reads only what a slim vertex has.
    static bool ReadsOnlySlimVertex(const Material* material);

    void Flush();
    void Submit(Geometry& geometry, size_t firstIndex, size_t indexCount, const DrawState& state);
    template <class Bind>
    void Submit(const DrawState& state, size_t indexCount, unsigned indexType, size_t indexOffset,
                Bind bind);
    void Apply(RenderState state);
    void ClearDepth();

    const View& view;
    DrawState batchState;
    bool isBatchSlim = false;
    std::optional<RenderState> appliedState;
};

} // namespace Engine
