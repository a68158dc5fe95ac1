#pragma once

#include "Engine/Render/Texture2D.h"

inline namespace Engine {

enum class LightmapsMode { NonDirectional, CombinedDirectional };
ENUM_NAMES(LightmapsMode, NonDirectional, CombinedDirectional);

struct LightmapData {
    Ref<Texture2D> lightmapColor;
    Ref<Texture2D> lightmapDir;
    Ref<Texture2D> shadowMask;
};

/// The baked light of the scene. It is kept for those who set and read it, but not drawn.
struct LightmapSettings {
    static inline LightmapsMode lightmapsMode = LightmapsMode::NonDirectional;
    static inline std::vector<LightmapData> lightmaps;
};

} // namespace Engine
