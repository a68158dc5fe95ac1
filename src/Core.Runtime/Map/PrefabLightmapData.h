#pragma once

#include "Engine/Math/Vector4.h"
#include "Engine/Scene/Component.h"

#include <vector>

inline namespace Engine {
class Light;
class Renderer;
class Texture2D;
} // namespace Engine

/// The baked light of a template object, which it brings into the scene when it wakes: its
/// lightmaps take the place of the scene's, and its renderers and lights are pointed at them. A
/// component of templates; main thread.
class PrefabLightmapData final : public Component {
    DECLARE_TYPE(PrefabLightmapData, Component)

public:
    struct RendererInfo {
        static void Describe(FieldTable<RendererInfo>& table);

        Handle<Renderer> renderer;
        /// Into `m_Lightmaps`.
        int lightmapIndex = 0;
        Vector4 lightmapOffsetScale;
    };

    struct LightInfo {
        static void Describe(FieldTable<LightInfo>& table);

        Handle<Light> light;
        int lightmapBaketype = 0;
        int mixedLightingMode = 0;
    };

    /// Installs nothing without renderers. Arrays that do not match, a directional lightmap or a
    /// shadow mask short of a colour lightmap or a renderer's index beyond them, are refused with
    /// an error in the log, and the scene keeps its light.
    void Awake() override;

    std::vector<RendererInfo> m_RendererInfo;
    std::vector<Ref<Texture2D>> m_Lightmaps;
    /// One for each colour lightmap; the scene's lightmaps are directional only when none is
    /// missing.
    std::vector<Ref<Texture2D>> m_LightmapsDir;
    std::vector<Ref<Texture2D>> m_ShadowMasks;
    std::vector<LightInfo> m_LightInfo;

private:
    bool Matches() const;
    void PointRenderers() const;
    void BakeLights() const;
    void InstallLightmaps() const;
};
