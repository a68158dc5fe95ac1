#pragma once

#include "Engine/Render/Gl/GlObject.h"
#include "Engine/Render/Painter.h"
#include "Engine/Render/ShaderSource.h"

inline namespace Engine {

/// One pass of a shader on the graphics card, and the values that its uniforms were last given.
class ShaderProgram {
public:
    /// `source` must outlive the program.
    ShaderProgram(const ShaderSource& source, int pass, bool isClipped)
        : source(source), pass(source.passes[pass]), isClipped(isClipped) {}

    const RenderState& GetState() const { return pass.state; }

    /// Whether it reads nothing of a vertex beyond what `SlimVertex` has. Once prepared.
    bool ReadsOnlySlimVertex() const { return readsOnlySlimVertex; }

    /// Compiles it if it has not been tried. A failure is logged.
    bool Prepare();

    /// Makes it current, with the uniforms and textures that `state` asks for.
    void Use(const View& view, const DrawState& state);

private:
    struct Uniform {
        int location = -1;
        unsigned type = 0;
        PropertyId id{0};
        Vector4 fallback;
        Vector4 applied;

        void Set(Vector4 value);
    };

    struct MatrixUniform {
        int location = -1;
        Matrix4x4 applied = Matrix4x4::Zero();

        void Set(const Matrix4x4& value);
    };

    /// A uniform array of vectors. Values beyond its size are cut off; those it lacks are zeros.
    struct ArrayUniform {
        int location = -1;
        int size = 0;
        PropertyId id{0};
        std::vector<Vector4> applied;

        void Set(const std::vector<Vector4>* values);
    };

    /// A sampler, and the uniforms that tell about its texture.
    struct Sampler {
        PropertyId id;
        Ref<Texture> fallback;
        Uniform texelSize;
        Uniform isSrgb;
        Uniform isAlphaOnly;
    };

    void Link();
    void FindUniforms();
    void AddSampler(const std::string& name);
    Uniform TakeUniform(const std::string& name);

    const ShaderSource& source;
    const ShaderSource::Pass& pass;
    bool isClipped;
    bool isLinked = false;
    bool readsOnlySlimVertex = false;
    GlObject object{GlObject::Kind::Program};
    MatrixUniform objectToWorld;
    MatrixUniform worldToClip;
    Uniform clipRect;
    std::vector<Uniform> uniforms;
    std::vector<ArrayUniform> arrays;
    std::vector<Sampler> samplers;
};

} // namespace Engine
