/*
 * Turns one pass of a shader source into a linked OpenGL program and feeds it values for each
 * draw. Prepare assembles, compiles and links the text, then sorts the active uniforms into
 * matrices, plain values, arrays and samplers; it has to return true before Use is called. Use
 * looks values up in the draw, the material and the globals, and falls back to a default. Uniforms
 * remember what they were last given, so an unchanged value costs no OpenGL call. These memories
 * are rebuilt together with the program when the context changes.
 */
#include "Engine/Render/Gl/ShaderProgram.h"

#include "Engine/Base/Log.h"
#include "Engine/Os/BuiltinFiles.h"
#include "Engine/Render/Texture2D.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <algorithm>
#include <span>
#include <stdexcept>

inline namespace Engine {

namespace {

constexpr std::string_view standardVertexStage = "void main() { EmitVertex(a_Position); }\n";

// Clipping wraps the author's main(), so that every shader can be clipped and none pays for it
// while it is not.
constexpr std::string_view clippingPrologue = "#define main UnclippedMain\n";
// The rectangle has its lower corner in xy and its upper one in zw, and is compared with the
// vertex position before any matrix. The upper edge is outside: for x from 10 to 30, a point at 10
// is kept and one at 30 discarded, so touching rectangles share no point.
constexpr std::string_view clippingEpilogue = R"(
#undef main
#ifdef VERTEX
out vec2 v_ClipPoint;
void main() {
    UnclippedMain();
    v_ClipPoint = a_Position.xy;
}
#else
in vec2 v_ClipPoint;
uniform vec4 _ClipRect;
void main() {
    UnclippedMain();
    if (any(lessThan(v_ClipPoint, _ClipRect.xy)) ||
        any(greaterThanEqual(v_ClipPoint, _ClipRect.zw))) {
        discard;
    }
}
#endif
)";

// The types stand in the order of the property kind's values, so a new kind needs its entry at the
// same place. A vec4 property named _Color becomes "uniform vec4 _Color;".
std::string DeclareProperties(const ShaderSource& source) {
    constexpr const char* types[] = {"float", "vec4", "sampler2D"};
    std::string code;
    for (const ShaderSource::Property& property : source.properties) {
        code +=
            fmt::format("uniform {} {};\n", types[static_cast<int>(property.kind)], property.name);
    }
    return code;
}

std::string Assemble(const ShaderSource& source, GLenum stage, std::string_view code,
                     bool isClipped) {
    // The version has to be the first line. The prologue follows the prelude, so only a main() in
    // the common or pass code is renamed. Shader text goes in as arguments, which keeps fmt from
    // reading its braces as placeholders.
    return fmt::format("#version 300 es\n#define {}\n{}{}{}{}{}{}",
                       stage == GL_VERTEX_SHADER ? "VERTEX" : "FRAGMENT",
                       BuiltinFiles::Find("Shaders/Prelude.glsl").value(),
                       DeclareProperties(source), isClipped ? clippingPrologue : "", source.common,
                       code, isClipped ? clippingEpilogue : "");
}

// Serves shaders and programs alike through the functions it is given. The log is cut to the 2047
// characters that fit, and leaves as the runtime_error that Prepare catches.
template <class GetStatus, class GetLog>
void ThrowUnless(GLenum status, GLuint object, GetStatus getStatus, GetLog getLog) {
    GLint succeeded = GL_FALSE;
    getStatus(object, status, &succeeded);
    if (!succeeded) {
        char message[2048] = "";
        getLog(object, sizeof message, nullptr, message);
        throw std::runtime_error(message);
    }
}

void AttachStage(GLuint program, GLenum stage, const std::string& code) {
    const GLuint shader = glCreateShader(stage);
    const char* text = code.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // It lives on for as long as it is attached.
    glDeleteShader(shader);
    ThrowUnless(GL_COMPILE_STATUS, shader, glGetShaderiv, glGetShaderInfoLog);
}

// A texture property's default is a colour: white or an undeclared name shares one white texture,
// other colours get a texture of one pixel.
Ref<Texture> MakeFallbackTexture(const ShaderSource& source, const std::string& name) {
    const auto property = std::ranges::find(source.properties, name, &ShaderSource::Property::name);
    if (property == source.properties.end() || property->value == Vector4::One()) {
        return Texture2D::GetWhite();
    }
    const auto [r, g, b, a] = property->value;
    return MakeRef<Texture2D>(Bitmap(1, 1, Color32::From({r, g, b, a})));
}

/// Asks the draw's own values, then the material and its shader, then the globals.
template <auto find>
auto* FindValue(const DrawState& state, PropertyId id) {
    const ShaderProperties* const sources[] = {state.properties, state.material.Get()};
    for (const ShaderProperties* source : sources) {
        if (auto* value = source ? (source->*find)(id) : nullptr) {
            return value;
        }
    }
    return (Shader::GetGlobals().*find)(id);
}

Texture* FindTexture(const DrawState& state, PropertyId id) {
    static const PropertyId mainTexture("_MainTex");
    // A texture given with the draw itself beats "_MainTex" in its properties and material.
    if (id == mainTexture && state.texture) {
        return state.texture.Get();
    }
    return FindValue<&ShaderProperties::FindTexture>(state, id);
}

} // namespace

// Acts on the program in use, so glUseProgram has to come first. The four floats are cut to the
// uniform's type: an int given 2.7 gets 2. A uniform absent from the program has location -1 and
// is skipped.
void ShaderProgram::Uniform::Set(Vector4 value) {
    if (location < 0 || value.Equals(applied)) {
        return;
    }
    applied = value;
    switch (type) {
    case GL_FLOAT: glUniform1f(location, value.x); break;
    case GL_FLOAT_VEC2: glUniform2f(location, value.x, value.y); break;
    case GL_FLOAT_VEC3: glUniform3f(location, value.x, value.y, value.z); break;
    case GL_FLOAT_VEC4: glUniform4f(location, value.x, value.y, value.z, value.w); break;
    case GL_INT:
    case GL_BOOL: glUniform1i(location, TruncateToInt(value.x)); break;
    }
}

void ShaderProgram::ArrayUniform::Set(const std::vector<Vector4>* values) {
    static const std::vector<Vector4> none;
    const std::vector<Vector4>& given = values ? *values : none;
    const std::span<const Vector4> taken(given.data(),
                                         std::min(given.size(), static_cast<std::size_t>(size)));
    if (location < 0 ||
        std::ranges::equal(taken, applied, [](Vector4 a, Vector4 b) { return a.Equals(b); })) {
        return;
    }
    // What an earlier draw left beyond these goes back to zeros.
    std::vector<Vector4> uploaded(taken.begin(), taken.end());
    // After 5 vectors, a draw with 3 uploads 5, the last two zero, and remembers 3. The list
    // cannot be empty here, because two empty lists compare equal above, so front() is valid.
    uploaded.resize(std::max(taken.size(), applied.size()));
    static_assert(sizeof(Vector4) == 4 * sizeof(float));
    glUniform4fv(location, static_cast<GLsizei>(uploaded.size()), &uploaded.front().x);
    uploaded.resize(taken.size());
    applied = std::move(uploaded);
}

void ShaderProgram::MatrixUniform::Set(const Matrix4x4& value) {
    if (value != applied) {
        applied = value;
        glUniformMatrix4fv(location, 1, GL_FALSE, value.m);
    }
}

bool ShaderProgram::Prepare() {
    // True also after a change of context, so the program is then built again. After a failed
    // build the object still exists, so later calls return false without compiling again.
    if (object.Create()) {
        isLinked = false;
        try {
            Link();
            FindUniforms();
            // An attribute that the compiler found unused has no location.
            const GLuint program = object.GetName();
            readsOnlySlimVertex = glGetAttribLocation(program, "a_Uv1") < 0 &&
                                  glGetAttribLocation(program, "a_Normal") < 0;
            isLinked = true;
        } catch (const std::runtime_error& error) {
            Log::Error("Shader \"{}\" does not compile: {}", source.name, error.what());
        }
    }
    return isLinked;
}

void ShaderProgram::Link() {
    const GLuint program = object.GetName();
    const std::string_view vertex = pass.vertex.empty() ? standardVertexStage : pass.vertex;
    AttachStage(program, GL_VERTEX_SHADER, Assemble(source, GL_VERTEX_SHADER, vertex, isClipped));
    AttachStage(program, GL_FRAGMENT_SHADER,
                Assemble(source, GL_FRAGMENT_SHADER, pass.fragment, isClipped));
    glLinkProgram(program);
    ThrowUnless(GL_LINK_STATUS, program, glGetProgramiv, glGetProgramInfoLog);
}

void ShaderProgram::FindUniforms() {
    const GLuint program = object.GetName();
    uniforms.clear();
    arrays.clear();
    samplers.clear();
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);

    std::vector<std::string> samplerNames;
    for (GLint index = 0; index < count; ++index) {
        char name[256] = "";
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, index, sizeof name, nullptr, &size, &type, name);
        if (type == GL_SAMPLER_2D) {
            samplerNames.emplace_back(name);
        }
        const std::string_view arrayName(name);
        // OpenGL reports an array by its first element: "_Points[0]" is stored as "_Points", the
        // name that properties use. `size` is its count of elements.
        if (type == GL_FLOAT_VEC4 && arrayName.ends_with("[0]")) {
            arrays.push_back({glGetUniformLocation(program, name), size,
                              PropertyId(std::string(arrayName.substr(0, arrayName.size() - 3)))});
            continue;
        }
        // Without a value, scale 1 and offset 0 leave texture coordinates unchanged.
        const bool isScaleAndOffset = std::string_view(name).ends_with("_ST");
        uniforms.push_back({glGetUniformLocation(program, name), type, name,
                            isScaleAndOffset ? Vector4{1, 1, 0, 0} : Vector4::Zero()});
    }

    // What is left after these takes its values from the properties.
    objectToWorld = {TakeUniform("_ObjectToWorld").location};
    // Assigning a new struct also resets `applied` to the zeros that a freshly linked program
    // holds.
    worldToClip = {TakeUniform("_WorldToClip").location};
    clipRect = TakeUniform("_ClipRect");
    // AddSampler sets uniforms, which go to the program in use.
    glUseProgram(program);
    for (const std::string& name : samplerNames) {
        AddSampler(name);
    }
}

void ShaderProgram::AddSampler(const std::string& name) {
    // The sampler's place in the list is its texture unit. Use counts units in the same order, so
    // the list must not be reordered afterwards. Taking the companion uniforms out keeps the
    // property lookup in Use from overwriting them.
    glUniform1i(TakeUniform(name).location, static_cast<GLint>(samplers.size()));
    samplers.push_back({name, MakeFallbackTexture(source, name), TakeUniform(name + "_TexelSize"),
                        TakeUniform(name + "_Srgb"), TakeUniform(name + "_AlphaOnly")});
}

ShaderProgram::Uniform ShaderProgram::TakeUniform(const std::string& name) {
    const auto found = std::ranges::find(uniforms, PropertyId(name), &Uniform::id);
    if (found == uniforms.end()) {
        // Location -1 is ignored by OpenGL and by Set, so a uniform that the shader lacks needs no
        // check by the caller.
        return {};
    }
    const Uniform uniform = *found;
    uniforms.erase(found);
    return uniform;
}

void ShaderProgram::Use(const View& view, const DrawState& state) {
    glUseProgram(object.GetName());
    objectToWorld.Set(state.objectToWorld);
    worldToClip.Set(view.worldToClip);
    if (const auto& clip = state.clip) {
        clipRect.Set({clip->x, clip->y, clip->GetXMax(), clip->GetYMax()});
    }
    for (Uniform& uniform : uniforms) {
        const Vector4* value = FindValue<&ShaderProperties::FindVector>(state, uniform.id);
        // The fallback is set as well, or the value of an earlier draw would stay in the program.
        uniform.Set(value ? *value : uniform.fallback);
    }
    for (ArrayUniform& array : arrays) {
        array.Set(FindValue<&ShaderProperties::FindVectorArray>(state, array.id));
    }

    GLenum unit = GL_TEXTURE0;
    for (Sampler& sampler : samplers) {
        Texture* texture = FindTexture(state, sampler.id);
        // Reading the picture that is being drawn has no defined result.
        if (!texture || texture == view.target.Get()) {
            texture = sampler.fallback.Get();
        }
        glActiveTexture(unit++);
        texture->Bind();
        const auto [width, height] = texture->GetSize();
        sampler.texelSize.Set({1 / width, 1 / height, width, height});
        sampler.isSrgb.Set({texture->IsSrgb() ? 1.0f : 0.0f});
        sampler.isAlphaOnly.Set({texture->IsAlphaOnly() ? 1.0f : 0.0f});
    }
}

} // namespace Engine
