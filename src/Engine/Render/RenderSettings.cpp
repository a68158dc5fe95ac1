/*
 * Copies the ambient light, fog and sun into the shader globals, so a changed setting takes effect
 * at the next call.
 */
#include "Engine/Render/RenderSettings.h"

#include "Engine/Render/Light.h"
#include "Engine/Scene/Transform.h"

inline namespace Engine {

void RenderSettings::Publish(ShaderProperties& globals) {
    static const PropertyId sky("_AmbientSky");
    static const PropertyId equator("_AmbientEquator");
    static const PropertyId ground("_AmbientGround");
    const bool isTrilight = ambientMode == AmbientMode::Trilight;
    globals.SetColor(sky, ambientSkyColor);
    // Flat mode repeats the sky colour, so the mode itself need not be published.
    globals.SetColor(equator, isTrilight ? ambientEquatorColor : ambientSkyColor);
    globals.SetColor(ground, isTrilight ? ambientGroundColor : ambientSkyColor);

    static const PropertyId fogColorId("_FogColor");
    static const PropertyId fogRange("_FogRange");
    // Alpha carries the switch, 1 for fog and 0 for none.
    globals.SetColor(fogColorId, fogColor.WithAlpha(fog ? 1 : 0));
    globals.SetVector(fogRange, {fogStartDistance, fogEndDistance, 0, 0});

    static const PropertyId lightColor("_LightColor");
    static const PropertyId lightDirection("_LightDirection");
    const Handle<Light> sun = Light::GetSun();
    globals.SetColor(lightColor, sun ? sun->color * sun->intensity : Color::Black());
    // Without a sun the direction keeps its last value, and the black colour alone says there is
    // no light.
    if (sun) {
        globals.SetVector(lightDirection, Vector4::FromXYZ(sun->GetTransform().GetForward(), 0));
    }
}

} // namespace Engine
