#pragma once

#include "Engine/Math/Vector4.h"

#include <string>
#include <string_view>
#include <vector>

inline namespace Engine {

struct RenderState {
    enum class Blend { Off, Alpha, Premultiplied, Additive, Multiply };
    enum class Cull { Back, Front, Off };
    enum class DepthTest { LessEqual, Greater, Always };

    Blend blend = Blend::Off;
    Cull cull = Cull::Back;
    DepthTest depthTest = DepthTest::LessEqual;
    bool depthWrite = true;

    bool operator==(const RenderState&) const = default;
};

/// A .shader file taken apart; docs/shaders.md describes the format. The GLSL is kept as text,
/// with line directives that lead a compiler's messages back to the file.
struct ShaderSource {
    struct Property {
        enum class Kind { Float, Vector, Texture };

        std::string name;
        Kind kind = Kind::Float;
        /// Of a texture, the colour that is sampled while none is set.
        Vector4 value;
    };

    struct Pass {
        RenderState state;
        /// Empty for the standard vertex stage.
        std::string vertex;
        std::string fragment;
    };

    /// Throws with the number of the faulty line.
    static ShaderSource Parse(std::string_view text);

    std::string name;
    int renderQueue = 2000;
    std::vector<Property> properties;
    /// Code for both stages of every pass.
    std::string common;
    std::vector<Pass> passes;
};

} // namespace Engine
