#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Scene/Component.h"

inline namespace Engine {

/// How a light went into the baked light. Kept for those who set and read it; nothing draws it.
struct LightBakingOutput {
    bool isBaked = false;
    int lightmapBakeType = 0;
    int mixedLightingMode = 0;
    int probeOcclusionLightIndex = -1;
    int occlusionMaskChannel = -1;
};

/// A directional light that shines along its transform's z. Only the brightest is drawn.
class Light : public Component {
    DECLARE_TYPE(Light, Component)

public:
    /// The enabled light of the greatest intensity.
    static Handle<Light> GetSun();

    Color color = Color::White();
    float intensity = 1;
    LightBakingOutput bakingOutput;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
