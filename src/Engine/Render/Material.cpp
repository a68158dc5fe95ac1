/*
 * Builds a material around a shader that is never null, and points it at that shader's default
 * values.
 */
#include "Engine/Render/Material.h"

#include "Engine/Base/FieldTable.h"

inline namespace Engine {

DEFINE_TYPE(Material) {
    table.Field<&Material::shader>("shader")
        .Field<&Material::renderQueue>("renderQueue")
        .Field<&Material::values>("properties");
}

Ref<Material> Material::WithShader(std::string_view shaderName) {
    return MakeRef<Material>(Shader::Find(shaderName));
}

Material::Material(Ref<Shader> shader) {
    SetShader(std::move(shader));
    // The parameter was moved from and may have been none, so the member is read.
    SetName(this->shader->GetName());
}

void Material::SetShader(Ref<Shader> value) {
    shader = value ? std::move(value) : Shader::GetError();
    // Has to follow each change of shader, or it would point into the old one.
    defaults = &shader->GetDefaults();
}

int Material::GetRenderQueue() const {
    return renderQueue < 0 ? shader->GetRenderQueue() : renderQueue;
}

} // namespace Engine
