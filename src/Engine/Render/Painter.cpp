#include "Engine/Render/Painter.h"

#include "Engine/Render/Gl/GlContext.h"
#include "Engine/Render/Gl/ShaderProgram.h"
#include "Engine/Render/RenderSettings.h"
#include "Engine/Scene/Time.h"

#include <GLES3/gl3.h>

inline namespace Engine {

namespace {

uint64_t drawCallCount = 0;

/// One painter works at a time, so all share the memory of one batch.
Geometry batch;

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

bool IsMirrored(const Matrix4x4& matrix) {
    const Vector3 normal = Vector3::Cross(matrix.GetColumn(0).XYZ(), matrix.GetColumn(1).XYZ());
    return Vector3::Dot(normal, matrix.GetColumn(2).XYZ()) < 0;
}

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
    case Additive: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE); break;
    case Multiply: glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE); break;
    }
}

} // namespace

uint64_t Painter::GetDrawCallCount() {
    return drawCallCount;
}

Painter::Painter(const View& view) : view(view) {
    if (GlContext::IsOpen()) {
        view.target->BindAsTarget();
        glFrontFace(GL_CW);
        PublishView(view);
    }
}

Painter::~Painter() {
    Flush();
}

void Painter::Clear(bool clearDepth, std::optional<Color> color) {
    Flush();
    if (!GlContext::IsOpen()) {
        return;
    }
    view.target->isDepthFar |= clearDepth;
    if (color) {
        glClearColor(color->r, color->g, color->b, color->a);
        glClear(GL_COLOR_BUFFER_BIT);
    }
}

void Painter::Draw(Geometry& geometry, size_t firstIndex, size_t indexCount,
                   const DrawState& state) {
    Flush();
    Submit(geometry, firstIndex, indexCount, state);
}

void Painter::Draw(std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                   const DrawState& state) {
    if (!CanBatch(state)) {
        Flush();
        batch.Append(vertices, indices);
        Submit(batch, 0, indices.size(), state);
        batch.Clear();
        return;
    }
    const std::span<Vertex> added =
        AddToBatch(state.material.Get(), state.texture.Get(), state.twoSided, state.objectToWorld,
                   vertices.size(), indices);
    const Matrix4x4& objectToWorld = state.objectToWorld;
    for (size_t i = 0; i < vertices.size(); ++i) {
        added[i] = {objectToWorld.MultiplyPoint3x4(vertices[i].position), vertices[i].color,
                    vertices[i].uv0, vertices[i].uv1,
                    objectToWorld.MultiplyVector(vertices[i].normal)};
    }
}

std::span<Vertex> Painter::AddToBatch(Material* material, Texture* texture, bool twoSided,
                                      const Matrix4x4& objectToWorld, size_t vertexCount,
                                      std::span<const uint32_t> indices) {
    // Pointers are compared, so that a batch takes holds on its material and texture only when
    // it starts.
    if (batchState.material != material || batchState.texture != texture ||
        batchState.twoSided != twoSided) {
        Flush();
        batchState = {.material = Ref<Material>(material),
                      .texture = Ref<Texture>(texture),
                      .twoSided = twoSided};
    }
    const size_t firstIndex = batch.GetIndices().size();
    const std::span<Vertex> added = batch.Append(vertexCount, indices);
    if (IsMirrored(objectToWorld)) {
        const std::span<uint32_t> turned = batch.EditIndices(firstIndex, indices.size());
        for (size_t i = 0; i + 2 < turned.size(); i += 3) {
            std::swap(turned[i], turned[i + 2]);
        }
    }
    return added;
}

void Painter::Flush() {
    Submit(batch, 0, batch.GetIndices().size(), batchState);
    batch.Clear();
}

void Painter::Submit(Geometry& geometry, size_t firstIndex, size_t indexCount,
                     const DrawState& state) {
    if (indexCount == 0) {
        return;
    }
    Shader& shader = state.material ? *state.material->GetShader() : *Shader::GetError();
    for (int pass = 0; pass < shader.GetPassCount(); ++pass) {
        if (state.pass >= 0 && state.pass != pass) {
            continue;
        }
        ++drawCallCount;
        if (GlContext::IsOpen()) {
            ShaderProgram& program = shader.GetProgram(pass, state.clip.has_value());
            program.Use(view, state);
            Apply(AdjustCulling(program.GetState(), state));
            geometry.Bind();
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)));
        }
    }
}

void Painter::Apply(RenderState state) {
    using enum RenderState::DepthTest;
    if (!view.usesDepth) {
        state.depthTest = Always;
        state.depthWrite = false;
    } else if (view.target->isDepthFar) {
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
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    view.target->isDepthFar = false;
    appliedState.reset();
}

} // namespace Engine
