/*
 * Writes the scene's lighting and derives two global shader colours from it. ChangeLighting stores
 * the ambient light in the render settings and the rest in the sun; Update reads both places back
 * each frame, so a change made there by other code reaches the shaders too. Awake looks for the
 * sun before it applies the defaults.
 */
#include "Core.Runtime/Map/DayAndNightEffect.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Base/Log.h"
#include "Engine/Render/Light.h"
#include "Engine/Render/RenderSettings.h"
#include "Engine/Render/Shader.h"
#include "Engine/Scene/SceneObject.h"

namespace ImageEffects {

void DayAndNightEffect::TodSetting::Describe(FieldTable<TodSetting>& table) {
    table.Field<&TodSetting::ambient>("ambient")
        .Field<&TodSetting::sun>("sun")
        .Field<&TodSetting::sunIntensity>("Sun_Intensity");
}

DEFINE_TYPE(DayAndNightEffect) {
    table.Field<&DayAndNightEffect::sun>("Sun")
        .Field<&DayAndNightEffect::todColor>("_TodColor")
        .Field<&DayAndNightEffect::defaultSetting>("Default");
}

void DayAndNightEffect::ChangeLighting(Color ambient, Color sunColor, float sunIntensity) {
    RenderSettings::SetAmbientLight(ambient);
    if (Light* const light = sun.Get()) {
        light->intensity = sunIntensity;
        light->color = sunColor;
    }
}

void DayAndNightEffect::SetDefault() {
    ChangeLighting(defaultSetting.ambient, defaultSetting.sun, defaultSetting.sunIntensity);
}

void DayAndNightEffect::Awake() {
    if (!sun) {
        if (const Handle<SceneObject> found = SceneObject::Find("Light_Scene")) {
            sun = found->GetComponent<Light>();
        }
        if (!sun) {
            Log::Error("Sun not set!!");
        }
    }
    // Comes after the lookup so that a sun found by name gets the default colour and intensity as
    // well.
    SetDefault();
}

void DayAndNightEffect::Update() {
    static const PropertyId todColorId("_TodColor");
    static const PropertyId ambientId("_CustomAmbient");
    const Color ambient = RenderSettings::GetAmbientLight();
    if (const Light* const light = sun.Get()) {
        // With ambient 0.5, sun colour 0.8 and intensity 1, a channel becomes 0.5 + 0.75 * 0.8 =
        // 1.1.
        todColor = ambient + 0.75f * (light->color * light->intensity);
    }
    ShaderProperties& globals = Shader::GetGlobals();
    globals.SetColor(todColorId, todColor);
    globals.SetColor(ambientId, ambient);
}

} // namespace ImageEffects
