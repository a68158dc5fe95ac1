/*
 * Looks shaders up by name and hands out their compiled programs. Decoded shaders join a list of
 * instances that `Find` searches before the built-in ones, which are parsed once on first use.
 * `GetProgram` creates programs on demand and falls back to the error shader.
 */
#include "Engine/Render/Shader.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Os/BuiltinFiles.h"
#include "Engine/Render/Gl/ShaderProgram.h"
#include "Engine/Render/InstanceList.h"

#include <algorithm>
#include <ranges>

inline namespace Engine {

namespace {

std::vector<Ref<Shader>> ParseBuiltinShaders() {
    std::vector<Ref<Shader>> shaders;
    for (const BuiltinFile& file : BuiltinFiles::List("Shaders/")) {
        if (file.path.ends_with(".shader")) {
            shaders.push_back(MakeRef<Shader>(ShaderSource::Parse(file.bytes)));
        }
    }
    return shaders;
}

} // namespace

DEFINE_TYPE(Shader) {}

Ref<Shader> Shader::Decode(std::string_view bytes) {
    auto shader = MakeRef<Shader>(ShaderSource::Parse(bytes));
    InstanceList<Shader>::Add(*shader);
    return shader;
}

Ref<Shader> Shader::Find(std::string_view name) {
    // Newest first, so a shader loaded later hides an older or built-in one of the same name.
    for (const auto loaded = InstanceList<Shader>::GetAll();
         auto& shader : std::views::reverse(loaded)) {
        if (shader->source.name == name) {
            return shader;
        }
    }
    return FindBuiltin(name);
}

Ref<Shader> Shader::FindBuiltin(std::string_view name) {
    static const std::vector<Ref<Shader>> builtin = ParseBuiltinShaders();
    for (const Ref<Shader>& shader : builtin) {
        if (shader->source.name == name) {
            return shader;
        }
    }
    return nullptr;
}

const Ref<Shader>& Shader::GetError() {
    static const Ref<Shader> error = FindBuiltin("Hidden/Error");
    return error;
}

ShaderProperties& Shader::GetGlobals() {
    static ShaderProperties globals;
    return globals;
}

Shader::Shader(ShaderSource parsed)
    : source(std::move(parsed)), programs(source.passes.size() * 2) {
    for (const ShaderSource::Property& property : source.properties) {
        if (property.kind != ShaderSource::Property::Kind::Texture) {
            defaults.SetVector(property.name, property.value);
        }
    }
}

Shader::~Shader() {
    // Also runs for shaders that were never added, such as those made directly by the constructor.
    InstanceList<Shader>::Remove(*this);
}

bool Shader::Declares(PropertyId id) const {
    return std::ranges::count(source.properties, id.GetName(), &ShaderSource::Property::name) > 0;
}

ShaderProgram& Shader::GetProgram(int pass, bool isClipped) {
    // Pass 1 with clipping is at 1 * 2 + 1 = 3.
    std::unique_ptr<ShaderProgram>& program = programs[pass * 2 + isClipped];
    if (!program) {
        program = std::make_unique<ShaderProgram>(source, pass, isClipped);
    }
    // The error shader returns its own program even when that fails; otherwise it would call
    // itself without end.
    if (program->Prepare() || this == GetError().Get()) {
        return *program;
    }
    return GetError()->GetProgram(0, isClipped);
}

} // namespace Engine
