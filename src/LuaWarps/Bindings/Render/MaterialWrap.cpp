#include "Engine/Render/Material.h"
#include "LuaWarps/Bindings/Render/RenderWraps.h"

/// A property's name, or the number that `Shader.PropertyToID` gave for it.
template <>
struct Binding::Marshal<PropertyId> {
    static PropertyId Read(lua_State* L, int index) {
        if (Marshal<int>::Test(L, index)) {
            return Marshal<int>::Read(L, index);
        }
        return Marshal<std::string_view>::Read(L, index);
    }
    static bool Test(lua_State* L, int index) {
        return Marshal<int>::Test(L, index) || Marshal<std::string_view>::Test(L, index);
    }
    static std::string Name() { return "string|integer"; }
};

namespace {

template <class T>
Binding::ClassBinder<T> WithProperties(Binding::ClassBinder<T> binder) {
    return binder.template Function<&T::GetFloat>("GetFloat", Params("id"))
        .template Function<&T::SetFloat>("SetFloat", Params("id", "value"))
        .template Function<&T::GetColor>("GetColor", Params("id"))
        .template Function<&T::SetColor>("SetColor", Params("id", "color"))
        .template Function<&T::GetVector>("GetVector", Params("id"))
        .template Function<&T::SetVector>("SetVector", Params("id", "value"))
        .template Function<&T::GetVectorArray>("GetVectorArray", Params("id"))
        .template Function<&T::SetVectorArray>("SetVectorArray", Params("id", "values"))
        .template Function<&T::GetTexture>("GetTexture", Params("id"))
        .template Function<&T::SetTexture>("SetTexture", Params("id", "texture"))
        .template Function<&T::GetTextureScale>("GetTextureScale", Params("id"))
        .template Function<&T::SetTextureScale>("SetTextureScale", Params("id", "scale"))
        .template Function<&T::GetTextureOffset>("GetTextureOffset", Params("id"))
        .template Function<&T::SetTextureOffset>("SetTextureOffset", Params("id", "offset"));
}

template <class Value, Value (ShaderProperties::*get)(PropertyId) const>
Value GetGlobal(PropertyId id) {
    return (Shader::GetGlobals().*get)(id);
}

template <class Value, void (ShaderProperties::*set)(PropertyId, Value)>
void SetGlobal(PropertyId id, Value value) {
    (Shader::GetGlobals().*set)(id, std::move(value));
}

} // namespace

void MaterialWrap::Register(Module& module) {
    using P = ShaderProperties;
    module.Class<Shader>("Shader")
        .Function<&Shader::Find>("Find", Params("name"))
        .Function("PropertyToID", Params("name"),
                  [](std::string_view name) { return PropertyId(name).GetNumber(); })
        .Function<&GetGlobal<float, &P::GetFloat>>("GetGlobalFloat", Params("id"))
        .Function<&SetGlobal<float, &P::SetFloat>>("SetGlobalFloat", Params("id", "value"))
        .Function<&GetGlobal<Color, &P::GetColor>>("GetGlobalColor", Params("id"))
        .Function<&SetGlobal<Color, &P::SetColor>>("SetGlobalColor", Params("id", "color"))
        .Function<&GetGlobal<Vector4, &P::GetVector>>("GetGlobalVector", Params("id"))
        .Function<&SetGlobal<Vector4, &P::SetVector>>("SetGlobalVector", Params("id", "value"))
        .Function<&GetGlobal<Ref<Texture>, &P::GetTexture>>("GetGlobalTexture", Params("id"))
        .Function<&SetGlobal<Ref<Texture>, &P::SetTexture>>("SetGlobalTexture",
                                                            Params("id", "texture"))
        .Property<&Shader::GetRenderQueue>("renderQueue")
        .Property<&Shader::GetPassCount>("passCount");

    WithProperties(module.Class<Material>("Material"))
        .Constructor<Ref<Shader>>(Params("shader"))
        .Constructor([](const Material& original) { return original.Copy(); })
        .Function<&Material::HasProperty>("HasProperty", Params("id"))
        .Property<&Material::GetShader, &Material::SetShader>("shader")
        .Property<&Material::GetRenderQueue, &Material::SetRenderQueue>("renderQueue")
        .Property<&Material::GetMainColor, &Material::SetMainColor>("color")
        .Property<&Material::GetMainTexture, &Material::SetMainTexture>("mainTexture");

    WithProperties(module.Class<MaterialPropertyBlock>("MaterialPropertyBlock"))
        .Constructor<>()
        .Function<&MaterialPropertyBlock::Clear>("Clear")
        .Property<&MaterialPropertyBlock::IsEmpty>("isEmpty");
}
