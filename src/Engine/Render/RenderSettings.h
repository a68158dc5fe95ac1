#pragma once

#include "Engine/Render/ShaderProperties.h"

inline namespace Engine {

enum class AmbientMode { Trilight = 1, Flat = 3 };
ENUM_NAMES(AmbientMode, Trilight, Flat);

/// The ambient light and the fog of the world.
struct RenderSettings {
    /// Any mode but `Trilight` lights every side with the sky's colour.
    static inline AmbientMode ambientMode = AmbientMode::Flat;
    static inline Color ambientSkyColor{0.2f, 0.2f, 0.2f};
    static inline Color ambientEquatorColor{0.2f, 0.2f, 0.2f};
    static inline Color ambientGroundColor{0.2f, 0.2f, 0.2f};

    /// Another name for the sky's colour.
    static Color GetAmbientLight() { return ambientSkyColor; }
    static void SetAmbientLight(Color color) { ambientSkyColor = color; }

    /// It thickens evenly between the two distances from the camera.
    static inline bool fog = false;
    static inline Color fogColor = Color::Gray();
    static inline float fogStartDistance = 0;
    static inline float fogEndDistance = 300;

    /// Writes these and the directional light into the uniforms that shaders know them by.
    static void Publish(ShaderProperties& globals);
};

} // namespace Engine
