/*
 * Places copies of a template that carries baked light and checks what this does to the scene's
 * lightmaps and to the copy's own renderer and light. The fixture builds the template and gives
 * the scene three lightmaps and the non-directional mode. Tests change the template's data before
 * calling Place, since the copy applies its data as it wakes. A scene that still has three
 * lightmaps afterwards shows that nothing was installed.
 */
#include "Core.Runtime/Map/PrefabLightmapData.h"
#include "Engine/Os/Files.h"
#include "Engine/Render/Light.h"
#include "Engine/Render/LightmapSettings.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/SceneObject.h"
#include "Support/Directories.h"
#include "Support/ExpectedLog.h"

#include <gtest/gtest.h>

namespace {

using namespace Testing;

// Makes a new texture on each call, so comparing references tells one lightmap from another.
Ref<Texture2D> Map() {
    return MakeRef<Texture2D>(4, 4);
}

/// A template of baked light: a renderer on its root and a light below it, whose copies the tests
/// make. The scene has lightmaps of its own before.
class PrefabLightmaps : public testing::Test {
protected:
    PrefabLightmaps() {
        prefab = SceneObject::Create("Hut", Scene::Templates());
        const Handle<MeshRenderer> renderer = prefab->AddComponent<MeshRenderer>();
        // The empty second slot checks that a renderer with a missing material does not stop the
        // copy.
        renderer->SetSharedMaterials({unboundMaterial, nullptr});
        const Handle<SceneObject> lamp = SceneObject::Create("Lamp", Scene::Templates());
        lamp->GetTransform().SetParent(prefab->GetTransform());
        data = prefab->AddComponent<PrefabLightmapData>();
        // Index 1 is the last valid one for the two lightmaps below and differs from the -1 of a
        // renderer without a lightmap.
        data->m_RendererInfo = {{renderer, 1, {0.5f, 0.25f, 0.1f, 0.2f}}};
        data->m_LightInfo = {{lamp->AddComponent<Light>(), 1, 2}};
        data->m_Lightmaps = {Map(), Map()};
        data->m_LightmapsDir = {Map(), Map()};
        data->m_ShadowMasks = {Map(), Map()};
        // Three entries against the template's two, so the size alone tells which set is in place.
        LightmapSettings::lightmaps = std::vector<LightmapData>(3, {Map(), Map(), Map()});
        LightmapSettings::lightmapsMode = LightmapsMode::NonDirectional;
    }

    /// A copy, which wakes.
    Handle<SceneObject> Place() const { return Instantiate(prefab); }

    /// A shader that the running build does not know by that name: as if it came with a bundle.
    const Ref<Material> unboundMaterial = MakeRef<Material>(MakeRef<Shader>(
        ShaderSource::Parse(Files::Read(SourceDirectory() + "/builtin/Shaders/Unlit.shader"))));
    Handle<SceneObject> prefab;
    Handle<PrefabLightmapData> data;
};

// The sets must be replaced, not joined: two entries remain, each with the template's own
// textures. Both directional maps are present, so the mode changes from non-directional to
// combined.
TEST_F(PrefabLightmaps, ACopyPointsItsRenderersAndLightsAtItsLightmapsWhichReplaceTheScenes) {
    const Handle<SceneObject> hut = Place();

    // Stops the test here on a wrong size, because the loop below indexes both entries.
    ASSERT_EQ(LightmapSettings::lightmaps.size(), 2);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(LightmapSettings::lightmaps[i].lightmapColor, data->m_Lightmaps[i]);
        EXPECT_EQ(LightmapSettings::lightmaps[i].lightmapDir, data->m_LightmapsDir[i]);
        EXPECT_EQ(LightmapSettings::lightmaps[i].shadowMask, data->m_ShadowMasks[i]);
    }
    EXPECT_EQ(LightmapSettings::lightmapsMode, LightmapsMode::CombinedDirectional);

    // The copy's own renderer and light, not the template's.
    const Handle<MeshRenderer> renderer = hut->GetComponent<MeshRenderer>();
    EXPECT_EQ(renderer->lightmapIndex, 1);
    EXPECT_TRUE(renderer->lightmapScaleOffset.Equals({0.5f, 0.25f, 0.1f, 0.2f}));
    // Instantiating must redirect the references to the copy; the template's renderer keeps its
    // -1.
    EXPECT_EQ(prefab->GetComponent<MeshRenderer>()->lightmapIndex, -1);
    // The material is shared with the copy, so the change of shader to the build's own of that
    // name shows here too.
    EXPECT_EQ(unboundMaterial->GetShader(), Shader::Find("Unlit"));

    const LightBakingOutput baked = hut->GetComponentInChildren<Light>()->bakingOutput;
    EXPECT_TRUE(baked.isBaked);
    EXPECT_EQ(baked.lightmapBakeType, 1);
    EXPECT_EQ(baked.mixedLightingMode, 2);
    EXPECT_EQ(baked.probeOcclusionLightIndex, 0);
    EXPECT_EQ(baked.occlusionMaskChannel, 0);
    EXPECT_FALSE(prefab->GetComponentInChildren<Light>(true)->bakingOutput.isBaked);
}

TEST_F(PrefabLightmaps, AMissingDirectionalLightmapLeavesTheSceneNonDirectional) {
    data->m_Lightmaps = {Map()};
    // The count matches the single colour map, so the data is accepted, but the entry is null.
    data->m_LightmapsDir = {nullptr};
    data->m_ShadowMasks = {Map()};
    // With one lightmap left, the fixture's index of 1 would be out of range and the data refused.
    data->m_RendererInfo[0].lightmapIndex = 0;
    Place();
    EXPECT_EQ(LightmapSettings::lightmaps.size(), 1);
    EXPECT_EQ(LightmapSettings::lightmapsMode, LightmapsMode::NonDirectional);

    // As when there are more directional lightmaps than colour ones.
    data->m_LightmapsDir = {Map(), Map()};
    // Set to the other mode first, so that the check below sees a real change and not what the
    // previous copy left.
    LightmapSettings::lightmapsMode = LightmapsMode::CombinedDirectional;
    Place();
    EXPECT_EQ(LightmapSettings::lightmapsMode, LightmapsMode::NonDirectional);
}

// The data is refused as a whole: after the error the scene keeps its three lightmaps, and neither
// the renderer nor the light of the copy is touched. The first two cases have arrays of unequal
// length; the last two have matching lengths and an index just past either end of 0 to 1.
TEST_F(PrefabLightmaps, ArraysThatDoNotMatchAreRefusedAndTheSceneKeepsItsLight) {
    struct Case {
        int directional;
        int shadowMasks;
        int index;
        const char* error;
    };
    for (const auto& [directional, shadowMasks, index, error] : {
             Case{1, 2, 1, "2 lightmaps, but 1 directional lightmaps and 2 shadow masks"},
             Case{2, 0, 1, "2 lightmaps, but 2 directional lightmaps and 0 shadow masks"},
             Case{2, 2, 2, "lightmap index 2 is outside its 2 lightmaps"},
             Case{2, 2, -1, "lightmap index -1 is outside its 2 lightmaps"},
         }) {
        // Growing an array again fills it with null textures, which is enough here, as only
        // lengths and indices decide these cases.
        data->m_LightmapsDir.resize(directional);
        data->m_ShadowMasks.resize(shadowMasks);
        data->m_RendererInfo[0].lightmapIndex = index;
        ExpectError(error);
        const Handle<SceneObject> hut = Place();
        EXPECT_EQ(LightmapSettings::lightmaps.size(), 3) << error;
        EXPECT_EQ(hut->GetComponent<MeshRenderer>()->lightmapIndex, -1) << error;
        EXPECT_FALSE(hut->GetComponentInChildren<Light>()->bakingOutput.isBaked) << error;
    }
}

// The lightmaps and the light's data are still there, yet an empty renderer list alone must leave
// the scene's three lightmaps in place.
TEST_F(PrefabLightmaps, WithoutRenderersNothingIsInstalled) {
    data->m_RendererInfo.clear();
    Place();
    EXPECT_EQ(LightmapSettings::lightmaps.size(), 3);
}

} // namespace
