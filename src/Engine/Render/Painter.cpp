/*
 * Draws a view's triangles with OpenGL ES, gathering loose ones so that neighbours with the same
 * state share a call. Stored geometry goes to Submit directly, while loose triangles wait in one
 * of two batches, in world space. Whatever cannot join the waiting batch flushes it first, which
 * keeps triangles in the order of the calls. Submit walks the shader's passes, and Apply sets the
 * render state only where it changed and puts off clearing depth until a draw needs it. The
 * batches are globals that successive painters share, so a painter must flush before it ends.
 */
#include "Engine/Render/Painter.h"

#include "Engine/Render/Gl/GlContext.h"
#include "Engine/Render/Gl/ShaderProgram.h"
#include "Engine/Render/RenderSettings.h"
#include "Engine/Scene/Time.h"

#include <GLES3/gl3.h>

inline namespace Engine {

namespace {

// Grows by one for each pass submitted, not for each Draw: a shader with three passes adds 3.
uint64_t drawCallCount = 0;

/// Turns the triangles of `indices` over: a mirror turns front faces anticlockwise.
template <class Index>
void TurnOver(std::span<Index> indices) {
    // 0, 1, 2 becomes 2, 1, 0. The bound leaves out an incomplete triangle at the end: of five
    // indices only the first three are touched.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        std::swap(indices[i], indices[i + 2]);
    }
}

/// Triangles of slim vertices, drawn with 16-bit indices. The batch is made anew for each call,
/// so each upload replaces the whole store.
class SlimBatch {
public:
    static constexpr size_t maxVertices = 65536;

    size_t GetVertexCount() const { return vertices.size(); }
    size_t GetIndexCount() const { return indices.size(); }

    void Clear() {
        vertices.clear();
        indices.clear();
    }

    /// Turns the triangles from `firstIndex` on over.
    void TurnOverFrom(size_t firstIndex) { TurnOver(std::span(indices).subspan(firstIndex)); }

    /// As `Geometry::Append`. The vertices must fit.
    std::span<SlimVertex> Append(size_t vertexCount, std::span<const uint32_t> newIndices) {
        // New triangles make the uploaded copy stale, so the next Bind sends everything again.
        isUploaded = false;
        const size_t base = vertices.size();
        const size_t firstIndex = indices.size();
        // Growing may move the vertices, so a span from an earlier call must not be used after
        // this.
        vertices.resize(base + vertexCount);
        indices.resize(firstIndex + newIndices.size());
        for (size_t i = 0; i < newIndices.size(); ++i) {
            // Indices count from the first new vertex: with 65,000 vertices present, index 3
            // becomes 65,003. The cast loses nothing as long as the total stays within
            // maxVertices.
            indices[firstIndex + i] = static_cast<uint16_t>(base + newIndices[i]);
        }
        return std::span(vertices).subspan(base);
    }

    void Bind() {
        const bool isNew = layout.Create();
        // The vertex array comes first because it records the index buffer that is bound while it
        // is current.
        glBindVertexArray(layout.GetName());
        // The single | runs both Create calls; || would skip the index buffer whenever the vertex
        // buffer is new.
        const bool hasNewBuffers = vertexBuffer.Create() | indexBuffer.Create();
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.GetName());
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.GetName());
        // Each pass of a shader binds it again.
        if (!std::exchange(isUploaded, true) || hasNewBuffers) {
            glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(SlimVertex), vertices.data(),
                         GL_STREAM_DRAW);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint16_t), indices.data(),
                         GL_STREAM_DRAW);
        }
        // Each attribute remembers the vertex buffer that was bound when it was described, so a
        // new buffer needs new descriptions even if the layout is old.
        if (isNew || hasNewBuffers) {
            // The locations are those of builtin/Shaders/Prelude.glsl; the shader reads no others.
            const auto attribute = [](GLuint location, GLint size, GLenum type, size_t offset) {
                DescribeVertexAttribute(location, size, type, sizeof(SlimVertex), offset);
            };
            attribute(0, 3, GL_FLOAT, offsetof(SlimVertex, position));
            attribute(1, 4, GL_UNSIGNED_BYTE, offsetof(SlimVertex, color));
            attribute(2, 2, GL_FLOAT, offsetof(SlimVertex, uv0));
        }
    }

private:
    std::vector<SlimVertex> vertices;
    std::vector<uint16_t> indices;
    GlObject vertexBuffer{GlObject::Kind::Buffer};
    GlObject indexBuffer{GlObject::Kind::Buffer};
    GlObject layout{GlObject::Kind::VertexArray};
    bool isUploaded = false;
};

/// One painter works at a time, so all share the memory of one batch of each kind.
Geometry batch;
SlimBatch slimBatch;

// Writes what all draws of a view share into the global properties. The ids are static, so their
// names are looked up once and not for every painter.
void PublishView(const View& view) {
    static const PropertyId cameraPosition("_CameraPosition");
    static const PropertyId targetSize("_TargetSize");
    static const PropertyId time("_Time");
    ShaderProperties& globals = Shader::GetGlobals();
    const auto [width, height] = view.target->GetSize();
    globals.SetVector(cameraPosition, Vector4::FromXYZ(view.position, 1));
    globals.SetVector(targetSize, {width, height, 0, 0});
    globals.SetFloat(time, Time::GetTime());
    RenderSettings::Publish(globals);
}

// Tests the sign of the determinant of the three axes. Scale (-1, 1, 1) gives -1, a mirror; (-1,
// -1, 1) gives 1, since two flips make a rotation. An axis scaled to zero gives 0 and counts as
// not mirrored.
bool IsMirrored(const Matrix4x4& matrix) {
    const Vector3 normal = Vector3::Cross(matrix.GetColumn(0).XYZ(), matrix.GetColumn(1).XYZ());
    return Vector3::Dot(normal, matrix.GetColumn(2).XYZ()) < 0;
}

// Batched triangles share one state, and the batch key has only material, texture and sidedness. A
// draw that needs more than these must go alone.
bool CanBatch(const DrawState& state) {
    return !state.clip && !state.properties && state.pass < 0;
}

/// A mirror turns front faces anticlockwise.
RenderState AdjustCulling(RenderState pass, const DrawState& state) {
    using enum RenderState::Cull;
    if (state.twoSided) {
        pass.cull = Off;
    } else if (pass.cull != Off && IsMirrored(state.objectToWorld)) {
        pass.cull = pass.cull == Back ? Front : Back;
    }
    return pass;
}

void SetCapability(GLenum capability, bool isOn) {
    isOn ? glEnable(capability) : glDisable(capability);
}

// Alpha accumulates as coverage, so that a render texture can itself be drawn with blending.
void SetBlend(RenderState::Blend blend) {
    using enum RenderState::Blend;
    SetCapability(GL_BLEND, blend != Off);
    switch (blend) {
    case Off: break;
    case Alpha:
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case Premultiplied: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
    // Additive and Multiply keep the target's alpha as it is, with factors zero and one; only the
    // colour changes.
    case Additive: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE); break;
    case Multiply: glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE); break;
    }
}

} // namespace

uint64_t Painter::GetDrawCallCount() {
    return drawCallCount;
}

// The target is bound here and not again by later draws, so it must stay the bound framebuffer
// while the painter lives. The front face is set to clockwise to match the meshes.
Painter::Painter(const View& view) : view(view) {
    if (GlContext::IsOpen()) {
        view.target->BindAsTarget();
        glFrontFace(GL_CW);
        PublishView(view);
    }
}

Painter::~Painter() {
    // The last batch is still waiting here, and drawing it reads the view.
    Flush();
}

void Painter::Clear(bool clearDepth, std::optional<Color> color) {
    // Waiting triangles were asked for before the clear, so they must reach the target before it.
    Flush();
    if (!GlContext::IsOpen()) {
        return;
    }
    // Depth is only marked as far. The flag belongs to the target and outlasts the painter, and
    // the real clear comes in Apply, or not at all if no draw needs it.
    view.target->isDepthFar |= clearDepth;
    if (color) {
        glClearColor(color->r, color->g, color->b, color->a);
        glClear(GL_COLOR_BUFFER_BIT);
    }
}

void Painter::Draw(Geometry& geometry, size_t firstIndex, size_t indexCount,
                   const DrawState& state) {
    // Keeps the order of the calls: without this, earlier loose triangles would land on top of
    // this geometry.
    Flush();
    Submit(geometry, firstIndex, indexCount, state);
}

void Painter::Draw(std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                   const DrawState& state) {
    if (!CanBatch(state)) {
        // The flush leaves the batch empty, so it can carry this one draw from index 0. The
        // vertices stay in local space here, and the state brings the matrix.
        Flush();
        batch.Append(vertices, indices);
        Submit(batch, 0, indices.size(), state);
        batch.Clear();
        return;
    }
    const BatchRoom room = AddToBatch(state.material.Get(), state.texture.Get(), state.twoSided,
                                      state.objectToWorld, vertices.size(), indices);
    const Matrix4x4& objectToWorld = state.objectToWorld;
    // Only one of the two spans has room, so one of these loops does nothing.
    for (size_t i = 0; i < room.vertices.size(); ++i) {
        const Vertex& vertex = vertices[i];
        room.vertices[i] = {objectToWorld.MultiplyPoint3x4(vertex.position), vertex.color,
                            vertex.uv0, vertex.uv1, objectToWorld.MultiplyVector(vertex.normal)};
    }
    for (size_t i = 0; i < room.slimVertices.size(); ++i) {
        const Vertex& vertex = vertices[i];
        room.slimVertices[i] = {objectToWorld.MultiplyPoint3x4(vertex.position), vertex.color,
                                vertex.uv0};
    }
}

Painter::BatchRoom Painter::AddToBatch(Material* material, Texture* texture, bool twoSided,
                                       const Matrix4x4& objectToWorld, size_t vertexCount,
                                       std::span<const uint32_t> indices) {
    // Pointers are compared, so that a batch takes holds on its material and texture only when
    // it starts.
    const bool isNewState = batchState.material != material || batchState.texture != texture ||
                            batchState.twoSided != twoSided;
    // 65,000 waiting vertices and 1,000 more exceed 65,536, beyond what a 16-bit index can name,
    // so a new batch starts.
    const bool overflows =
        isBatchSlim && slimBatch.GetVertexCount() + vertexCount > SlimBatch::maxVertices;
    if (isNewState || overflows) {
        // Must come before the new state is stored, because the old triangles are drawn with
        // batchState.
        Flush();
        batchState = {.material = Ref<Material>(material),
                      .texture = Ref<Texture>(texture),
                      .twoSided = twoSided};
        // Chosen once for the whole batch. A single draw of more than 65,536 vertices takes the
        // full batch, whose indices have 32 bits.
        isBatchSlim = vertexCount <= SlimBatch::maxVertices && ReadsOnlySlimVertex(material);
    }
    // Mirrored and plain objects can share a batch, so culling cannot be switched for one of them.
    // The new triangles are turned over instead, from firstIndex on, leaving earlier ones alone.
    const bool isMirrored = IsMirrored(objectToWorld);
    if (isBatchSlim) {
        const size_t firstIndex = slimBatch.GetIndexCount();
        const std::span<SlimVertex> added = slimBatch.Append(vertexCount, indices);
        if (isMirrored) {
            slimBatch.TurnOverFrom(firstIndex);
        }
        return {.slimVertices = added};
    }
    const size_t firstIndex = batch.GetIndices().size();
    const std::span<Vertex> added = batch.Append(vertexCount, indices);
    if (isMirrored) {
        TurnOver(batch.EditIndices(firstIndex, indices.size()));
    }
    return {.vertices = added};
}

bool Painter::ReadsOnlySlimVertex(const Material* material) {
    // Without a window nothing is drawn.
    if (!GlContext::IsOpen()) {
        return false;
    }
    Shader& shader = material ? *material->GetShader() : *Shader::GetError();
    for (int pass = 0; pass < shader.GetPassCount(); ++pass) {
        // Asks for the program without clipping, the one a batch is drawn with, as clipped draws
        // never join one.
        if (!shader.GetProgram(pass, false).ReadsOnlySlimVertex()) {
            return false;
        }
    }
    return true;
}

// At most one batch has triangles, since isBatchSlim changes only right after a flush; the other
// Submit returns at once. The state stays, so equal draws that follow can start filling again
// without a new one.
void Painter::Flush() {
    Submit(batch, 0, batch.GetIndices().size(), batchState);
    batch.Clear();
    Submit(batchState, slimBatch.GetIndexCount(), GL_UNSIGNED_SHORT, 0, [] { slimBatch.Bind(); });
    slimBatch.Clear();
}

void Painter::Submit(Geometry& geometry, size_t firstIndex, size_t indexCount,
                     const DrawState& state) {
    // The offset is in bytes: first index 6 becomes 24.
    Submit(state, indexCount, GL_UNSIGNED_INT, firstIndex * sizeof(uint32_t),
           [&] { geometry.Bind(); });
}

template <class Bind>
void Painter::Submit(const DrawState& state, size_t indexCount, unsigned indexType,
                     size_t indexOffset, Bind bind) {
    if (indexCount == 0) {
        return;
    }
    Shader& shader = state.material ? *state.material->GetShader() : *Shader::GetError();
    for (int pass = 0; pass < shader.GetPassCount(); ++pass) {
        // A pass number at or beyond the pass count matches nothing, so nothing is drawn or
        // counted.
        if (state.pass >= 0 && state.pass != pass) {
            continue;
        }
        // Counted before the window is checked, so the count is the same with and without one.
        ++drawCallCount;
        if (GlContext::IsOpen()) {
            ShaderProgram& program = shader.GetProgram(pass, state.clip.has_value());
            program.Use(view, state);
            Apply(AdjustCulling(program.GetState(), state));
            bind();
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), indexType,
                           reinterpret_cast<const void*>(indexOffset));
        }
    }
}

void Painter::Apply(RenderState state) {
    using enum RenderState::DepthTest;
    if (!view.usesDepth) {
        state.depthTest = Always;
        state.depthWrite = false;
    } else if (view.target->isDepthFar) {
        // Against far depth everywhere, a less-or-equal test passes in any case, so such a draw
        // needs no clear unless it writes. A Greater test reads the real values and does need it.
        if (state.depthWrite || state.depthTest == Greater) {
            ClearDepth();
        } else {
            // What is drawn now passes the test anyway.
            state.depthTest = Always;
        }
    }
    if (state == appliedState) {
        return;
    }
    appliedState = state;
    // Indexed by the value of DepthTest, so the order here must follow that enum.
    constexpr GLenum depthTests[] = {GL_LEQUAL, GL_GREATER, GL_ALWAYS};
    SetBlend(state.blend);
    SetCapability(GL_CULL_FACE, state.cull != RenderState::Cull::Off);
    glCullFace(state.cull == RenderState::Cull::Front ? GL_FRONT : GL_BACK);
    // Without the test, depth is neither read nor written.
    SetCapability(GL_DEPTH_TEST, state.depthTest != Always || state.depthWrite);
    glDepthFunc(depthTests[static_cast<int>(state.depthTest)]);
    glDepthMask(state.depthWrite);
}

void Painter::ClearDepth() {
    // glClear leaves depth untouched while the depth mask is off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    view.target->isDepthFar = false;
    // The mask was changed behind Apply's back; forgetting the applied state makes it set
    // everything again.
    appliedState.reset();
}

} // namespace Engine
