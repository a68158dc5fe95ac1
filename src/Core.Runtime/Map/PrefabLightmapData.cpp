/*
 * Gives an object its baked lighting when it awakes. Matches checks the lists first, since the
 * later steps index them without checks and a refusal has to leave the scene's lightmaps as they
 * were. After that the renderers are pointed at their lightmaps, the lights are marked as baked,
 * and the object's own lightmaps are installed in the scene.
 */
#include "Core.Runtime/Map/PrefabLightmapData.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Base/Log.h"
#include "Engine/Render/Light.h"
#include "Engine/Render/LightmapSettings.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Renderer.h"

#include <algorithm>

void PrefabLightmapData::RendererInfo::Describe(FieldTable<RendererInfo>& table) {
    table.Field<&RendererInfo::renderer>("renderer")
        .Field<&RendererInfo::lightmapIndex>("lightmapIndex")
        .Field<&RendererInfo::lightmapOffsetScale>("lightmapOffsetScale");
}

void PrefabLightmapData::LightInfo::Describe(FieldTable<LightInfo>& table) {
    table.Field<&LightInfo::light>("light")
        .Field<&LightInfo::lightmapBaketype>("lightmapBaketype")
        .Field<&LightInfo::mixedLightingMode>("mixedLightingMode");
}

DEFINE_TYPE(PrefabLightmapData) {
    table.Field<&PrefabLightmapData::m_RendererInfo>("m_RendererInfo")
        .Field<&PrefabLightmapData::m_Lightmaps>("m_Lightmaps")
        .Field<&PrefabLightmapData::m_LightmapsDir>("m_LightmapsDir")
        .Field<&PrefabLightmapData::m_ShadowMasks>("m_ShadowMasks")
        .Field<&PrefabLightmapData::m_LightInfo>("m_LightInfo");
}

void PrefabLightmapData::Awake() {
    // Without renderer entries nothing is done, not even to the lights. Past this check there is
    // at least one lightmap, since each entry's index has to fall inside the list.
    if (m_RendererInfo.empty() || !Matches()) {
        return;
    }
    PointRenderers();
    BakeLights();
    InstallLightmaps();
}

bool PrefabLightmapData::Matches() const {
    const std::size_t count = m_Lightmaps.size();
    // The other two lists may be longer than m_Lightmaps but not shorter, because InstallLightmaps
    // reads all three at each index of m_Lightmaps.
    if (m_LightmapsDir.size() < count || m_ShadowMasks.size() < count) {
        Log::Error("{}: {} lightmaps, but {} directional lightmaps and {} shadow masks", GetName(),
                   count, m_LightmapsDir.size(), m_ShadowMasks.size());
        return false;
    }
    for (const RendererInfo& info : m_RendererInfo) {
        // One bad index refuses the whole object: with 2 lightmaps just 0 and 1 pass, and -1 is
        // refused like 2.
        if (info.lightmapIndex < 0 || static_cast<std::size_t>(info.lightmapIndex) >= count) {
            Log::Error("{}: a renderer's lightmap index {} is outside its {} lightmaps", GetName(),
                       info.lightmapIndex, count);
            return false;
        }
    }
    return true;
}

void PrefabLightmapData::PointRenderers() const {
    for (const RendererInfo& info : m_RendererInfo) {
        Renderer* const renderer = info.renderer.Get();
        // An entry whose renderer is gone is passed over, and the others still take effect.
        if (!renderer) {
            continue;
        }
        // The object's lightmap i is the scene's lightmap i, since its lightmaps replace the
        // scene's.
        renderer->lightmapIndex = info.lightmapIndex;
        renderer->lightmapScaleOffset = info.lightmapOffsetScale;
        // A material from a bundle may hold a shader of its own build; the running one's of the
        // same name takes its place.
        for (const Ref<Material>& material : renderer->GetSharedMaterials()) {
            if (!material) {
                continue;
            }
            // When no shader of that name is found, the material keeps its own. The materials are
            // shared, so a new shader shows on other renderers that use the same material.
            if (Ref<Shader> shader = Shader::Find(material->GetShader()->GetName())) {
                material->SetShader(std::move(shader));
            }
        }
    }
}

void PrefabLightmapData::BakeLights() const {
    for (const LightInfo& info : m_LightInfo) {
        if (Light* const light = info.light.Get()) {
            // Replaces the light's whole baking output; the bake type and the mixed lighting mode
            // come from the entry, the rest is the same for each light.
            light->bakingOutput = {.isBaked = true,
                                   .lightmapBakeType = info.lightmapBaketype,
                                   .mixedLightingMode = info.mixedLightingMode,
                                   .probeOcclusionLightIndex = 0,
                                   .occlusionMaskChannel = 0};
        }
    }
}

void PrefabLightmapData::InstallLightmaps() const {
    std::vector<LightmapData> lightmaps;
    lightmaps.reserve(m_Lightmaps.size());
    for (std::size_t i = 0; i < m_Lightmaps.size(); ++i) {
        lightmaps.push_back({m_Lightmaps[i], m_LightmapsDir[i], m_ShadowMasks[i]});
    }
    // One empty directional map, or a list longer than m_Lightmaps, makes the whole set
    // non-directional: 2 lightmaps with 3 directional maps pass Matches but give NonDirectional
    // here.
    const bool isDirectional =
        m_LightmapsDir.size() == m_Lightmaps.size() &&
        std::ranges::all_of(m_LightmapsDir, [](const auto& map) { return static_cast<bool>(map); });
    LightmapSettings::lightmapsMode =
        isDirectional ? LightmapsMode::CombinedDirectional : LightmapsMode::NonDirectional;
    LightmapSettings::lightmaps = std::move(lightmaps);
}
