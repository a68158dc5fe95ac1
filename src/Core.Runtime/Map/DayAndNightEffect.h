#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Scene/Component.h"

inline namespace Engine {
class Light;
}

namespace ImageEffects {

/// The lighting of a map scene. The scripts switch moods for the time of day by setting the
/// ambient light and the sun's colour and intensity; every frame the component hands shaders the
/// time-of-day colour, "_TodColor", and the ambient light, "_CustomAmbient", both unclamped.
/// Enabling or disabling it brings back its default lighting. A component of the scene; main
/// thread.
class DayAndNightEffect final : public Component {
    DECLARE_TYPE(DayAndNightEffect, Component)

public:
    struct TodSetting {
        static void Describe(FieldTable<TodSetting>& table);

        Color ambient{0.53676474f, 0.53676474f, 0.53676474f, 1};
        Color sun{0.7137f, 0.7137f, 0.7137f, 1};
        float sunIntensity = 1;
    };

    /// Sets the ambient light; the sun's colour and intensity too, when there is a sun.
    void ChangeLighting(Color ambient, Color sun, float sunIntensity);
    void SetDefault();

    /// Without an authored sun, takes the light of the object "Light_Scene", and says in the log
    /// when there is none.
    void Awake() override;
    void OnEnable() override { SetDefault(); }
    void OnDisable() override { SetDefault(); }
    void Update() override;

    Handle<Light> sun;
    /// Kept while there is no sun.
    Color todColor = Color::White();
    TodSetting defaultSetting;
};

} // namespace ImageEffects
