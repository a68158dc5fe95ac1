#pragma once

#include "Engine/Render/ShaderProperties.h"
#include "Engine/Render/ShaderSource.h"

#include <memory>

inline namespace Engine {

class ShaderProgram;

/// The passes that draw a surface, and the defaults of their properties (docs/shaders.md). A pass
/// is compiled when it first draws; one that fails says why in the log, once, and draws magenta.
class Shader : public Asset {
    DECLARE_TYPE(Shader, Asset)

public:
    /// From the text of a .shader file. Throws if its directives are wrong.
    static Ref<Shader> Decode(std::string_view bytes);

    /// Among the loaded shaders, newest first, then the built-in ones. None if there is no such.
    static Ref<Shader> Find(std::string_view name);
    static Ref<Shader> FindBuiltin(std::string_view name);

    /// The magenta stand-in for a missing shader.
    static const Ref<Shader>& GetError();

    /// Values for every shader that neither declares the property nor is given it.
    static ShaderProperties& GetGlobals();

    /// `Find` does not know a shader that is made this way.
    explicit Shader(ShaderSource source);
    ~Shader() override;

    /// The name in its source, whatever its file is called.
    const std::string& GetName() const override { return source.name; }

    int GetRenderQueue() const { return source.renderQueue; }
    int GetPassCount() const { return static_cast<int>(source.passes.size()); }
    const ShaderProperties& GetDefaults() const { return defaults; }
    bool Declares(PropertyId id) const;

private:
    friend class Painter;

    /// The error shader's, if its own does not compile.
    ShaderProgram& GetProgram(int pass, bool isClipped);

    ShaderSource source;
    ShaderProperties defaults;
    /// Two for each pass: without clipping and with it.
    std::vector<std::unique_ptr<ShaderProgram>> programs;
};

} // namespace Engine
