/*
 * Keeps a list of the enabled lights and picks the sun from it.
 */
#include "Engine/Render/Light.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Base/Immortal.h"

#include <algorithm>

inline namespace Engine {

namespace {

std::vector<Light*>& GetEnabledLights() {
    return Immortal<std::vector<Light*>>();
}

} // namespace

DEFINE_TYPE(Light) {
    table.Field<&Light::color>("color").Field<&Light::intensity>("intensity");
}

Handle<Light> Light::GetSun() {
    const std::vector<Light*>& lights = GetEnabledLights();
    // Null while no light is enabled. Among equal intensities the one enabled first wins, as
    // max_element returns the first maximum.
    return lights.empty() ? nullptr : *std::ranges::max_element(lights, {}, &Light::intensity);
}

void Light::OnEnable() {
    GetEnabledLights().push_back(this);
}

void Light::OnDisable() {
    std::erase(GetEnabledLights(), this);
}

} // namespace Engine
