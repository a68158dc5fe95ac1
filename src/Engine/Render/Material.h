#pragma once

#include "Engine/Render/Shader.h"

inline namespace Engine {

/// A shader with values for its properties.
class Material : public Asset, public ShaderProperties {
    DECLARE_TYPE(Material, Asset)

public:
    /// A new material with the built-in or loaded shader of that name.
    static Ref<Material> WithShader(std::string_view shaderName);

    Material() : Material(nullptr) {}
    explicit Material(Ref<Shader> shader);

    Ref<Material> Copy() const { return Clone().As<Material>(); }

    /// Never none: setting none gives the error shader. The values that were set stay.
    const Ref<Shader>& GetShader() const { return shader; }
    void SetShader(Ref<Shader> value);

    /// Lower queues draw first. -1 stands for the shader's queue.
    int GetRenderQueue() const;
    void SetRenderQueue(int value) { renderQueue = value; }

    bool HasProperty(PropertyId id) const { return shader->Declares(id); }

    /// "_Color" and "_MainTex".
    Color GetMainColor() const { return GetColor("_Color"); }
    void SetMainColor(Color color) { SetColor("_Color", color); }
    Ref<Texture> GetMainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(Ref<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }

private:
    void OnFieldsSet() override { SetShader(shader); }

    Ref<Shader> shader;
    int renderQueue = -1;
};

} // namespace Engine
