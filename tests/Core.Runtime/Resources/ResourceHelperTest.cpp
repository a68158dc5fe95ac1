#include "Core.Runtime/Frame/MainThreadActionQueue.h"
#include "Core.Runtime/Resources/AtlasRule.h"
#include "Core.Runtime/Resources/PathUtils.h"
#include "Core.Runtime/Resources/Pool.h"
#include "Core.Runtime/Resources/ResourceNode.h"
#include "Core.Runtime/Resources/SceneLoader.h"
#include "Core.Runtime/Resources/UseResources.h"
#include "Engine/Content/TextAsset.h"
#include "Engine/Os/Files.h"
#include "Engine/Os/Platform.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Sprite.h"
#include "Support/Directories.h"
#include "Support/ExpectedLog.h"
#include "Support/Frames.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;
using Counts = std::map<std::string, int>;

// The hero needs the skin, which needs the picture.
const std::string hero = "Assets/Hero/Hero.prefab";
const std::string skin = "Assets/Skin/Skin.mat";
const std::string picture = "Assets/Picture/p.png";

std::string Note(int number) {
    return "Assets/Note" + std::to_string(number) + "/n.txt";
}

Project MakeProject() {
    const std::string png = Bitmap(2, 2).EncodePng();
    Project project = {
        {hero, R"({"components": [{"type": "MeshRenderer", "materials": [")" + skin + "\"]}]}"},
        {skin, R"({"shader": "Lit", "properties": {"_MainTex": ")" + picture + "\"}}"},
        {picture, png},
        {"Assets/Art/UI/Common/btn.png", png},
        {"Assets/Art/UI/Common/Loose/left.png", png},
        {"Assets/Art/UI/Common/Atlas/CommonAtlas.spriteatlas",
         R"({"sources": ["Assets/Art/UI/Common"]})"},
        {"Assets/Art/UI/Bare/bare.png", png},
        {"Assets/Levels/A.scene", R"({"objects": [{"name": "InA"}]})"},
        {"Assets/Levels/B.scene", R"({"objects": [{"name": "InB"}]})"},
        {"Assets/Table/t.txt", "a:1\r\nno colon\r\nb:2:3\r\na:4\r\nlast:5"}};
    for (int i = 0; i < 12; ++i) {
        project[Note(i)] = "note";
    }
    return project;
}

/// By the folder's name. Also holds that the cache and the engine agree on what is loaded.
Counts Cached() {
    Counts counts;
    for (const auto& [name, entry] : ResourceCache::GetDict()->items) {
        counts[std::filesystem::path(name).stem()] = entry->refCount;
    }
    EXPECT_EQ(AssetBundle::GetAllLoaded().size(), counts.size());
    return counts;
}

Handle<ResourceNode> MakeNode() {
    return SceneObject::Create()->AddComponent<ResourceNode>();
}

void RemoveBundleFile(const std::string& folder) {
    std::filesystem::remove(BundleDirectory() + "assets/" + folder + ".bundle");
}

class Resources : public testing::Test {
protected:
    const Ref<ResourceHelper> helper = UseResources(MakeProject());
};

class ResourcesThreaded : public Resources {
protected:
    /// Counts in `arrived`, then runs `then`.
    void Request(const std::string& path, const Action& then = nullptr) {
        helper->LoadAsync<Object>(path, [this, then](auto&&, auto&&) {
            ++arrived;
            then();
        });
    }

    void AwaitArrivals(int count) {
        ASSERT_TRUE(RunUntil([&] { return arrived == count; }));
    }

    int arrived = 0;
};

TEST(PathUtils, GivesEachPlatformItsUrls) {
    Platform::Get().streamingAssetsDirectory = "/app";
    EXPECT_EQ(PathUtils::GetAssetBundlePath(""), BundleDirectory());
    EXPECT_EQ(PathUtils::ConvertToStreamingURL("zip.json"), "file:////app/zip.json");
    Platform::Get().kind = PlatformKind::Android;
    EXPECT_EQ(PathUtils::ConvertToStreamingURL("zip.json"), "/app/zip.json");
    EXPECT_THAT(PathUtils::ConvertToStreamingURL("main.1.obb"),
                testing::MatchesRegex("file://.*/main.1.obb"));
    PathUtils::SetVersoinRoot("C:\\game");
    EXPECT_EQ(PathUtils::GetAssetBundlePath("x"), "C:/gameAssetBundle/x");
}

TEST(AtlasRule, FindsTheGroupsAtlas) {
    const std::pair<std::string, std::string> cases[] = {
        {"Assets/Art/UI/Icon/Hero/h1.png",
         "Assets/Art/UI/Icon/Hero/Atlas/IconHeroAtlas.spriteatlas"},
        {"Assets/Art/UI/Icon/h1.png", "Assets/Art/UI/Icon/Atlas/IconAtlas.spriteatlas"},
        {"Assets/Art/UI/My_2/Textures/h1.png", "Assets/Art/UI/My_2/Atlas/My_2Atlas.spriteatlas"},
        {"Assets/Art/UI/Common/Texture/h1.png", ""},
        {"Assets/Art/UI/a-b/h1.png", ""},
        {"Assets/Art/UI/h1.png", ""},
        {"Assets/Art/Map/h1.png", ""}};
    for (const auto& [path, atlas] : cases) {
        EXPECT_EQ(AtlasRule::Apply(path).value_or(AtlasRule()).atlasPath, atlas);
    }
}

TEST_F(Resources, TheLastInstanceTakesItsBundlesWithItAndACopyOwnsNothing) {
    const auto first = helper->LoadGameObject(hero);
    const auto second = helper->LoadGameObject(hero);
    Object::DestroyImmediate(Instantiate(first));
    EXPECT_EQ(Cached(), (Counts{{"hero", 2}, {"picture", 1}, {"skin", 1}}));
    Object::DestroyImmediate(first);
    EXPECT_EQ(Cached().at("hero"), 1);
    Object::DestroyImmediate(second);
    EXPECT_THAT(Cached(), IsEmpty());
    EXPECT_THAT(Scene::Templates().GetRoots(), IsEmpty());
}

TEST_F(Resources, AFormerDependencyKeepsItsOwnDependencies) {
    const auto instance = helper->LoadGameObject(hero);
    const auto node = MakeNode();
    node->LoadObject(skin);
    node->LoadObject(skin);
    Object::DestroyImmediate(instance);
    EXPECT_EQ(Cached(), (Counts{{"picture", 1}, {"skin", 2}}));
    node->RemoveAssetRef(skin);
    EXPECT_THAT(Cached(), IsEmpty());
}

TEST_F(Resources, APinHoldsOneReferenceUntilTheFirstOfItsGroupsGoes) {
    ResourceCache::AddGlobalCache("one", picture);
    ResourceCache::AddGlobalCache("two", picture);
    const auto node = MakeNode();
    node->LoadTexture(picture);
    helper->Load<TextAsset>(Note(0));
    ResourceCache::AddGlobalCache("two", Note(0));
    EXPECT_EQ(Cached(), (Counts{{"note0", 2}, {"picture", 2}}));
    ResourceCache::RemoveGlobalCache("one");
    ResourceCache::RemoveGlobalCache("two");
    EXPECT_EQ(Cached(), (Counts{{"note0", 1}, {"picture", 1}}));
}

TEST_F(Resources, MissingFilesAreWarnedOf) {
    RemoveBundleFile("picture");
    ExpectWarning("Missing Depen File:assets/skin.bundle||assets/picture.bundle");
    EXPECT_FALSE(helper->IsValidResource(skin));
    ExpectWarning("asset name assets/skin.bundle lost depen asset bundle assets/picture.bundle");
    EXPECT_FALSE(helper->LoadMaterial(skin)->GetMainTexture());

    ExpectError("BundleCache AddBundelDepenRef:null assetBundle");
    ExpectWarning("Can not found assetbundle by name:assets/picture.bundle");
    EXPECT_FALSE(helper->LoadTexture(picture));
    ExpectWarning("Can not find asset bundle path in resource map by path:assets/skin/skin.mat");
    EXPECT_FALSE(helper->LoadMaterial("assets/skin/skin.mat"));
}

TEST_F(Resources, TheMapsOwnListsHoldAndABadMapLeavesTheOldOne) {
    const std::string entry =
        R"({"resourceName": "n", "resourcePath": "N", "assetBundleName": "assets/note0.bundle"})";
    const auto setUpWith = [&](const std::string& entries) {
        Files::Write(BundleDirectory() + "ResourceMap.json", R"({"infoList": [)" + entries + R"(],
            "depenInfoList": [{"assetbundleName": "assets/note0.bundle",
                               "depenAssetsList": ["assets/note1.bundle"]}]})");
        helper->Setup();
    };
    setUpWith(entry);
    EXPECT_ANY_THROW(setUpWith(entry + "," + entry));
    EXPECT_TRUE(helper->Load<TextAsset>("N"));
    EXPECT_EQ(Cached(), (Counts{{"note0", 1}, {"note1", 1}}));
}

TEST_F(Resources, OutsideReleaseModeNothingLoadsAndTheProjectsFilesCount) {
    GameClient::GetSetting()->SetUseReleaseResource(false);
    Platform::Get().dataDirectory = ScratchDirectory() + "/project";
    Files::Write(Platform::Get().dataDirectory + "/Assets/new.txt", "");
    std::filesystem::remove_all(BundleDirectory());
    EXPECT_TRUE(helper->Setup());
    EXPECT_FALSE(helper->LoadGameObject(hero));
    EXPECT_TRUE(helper->IsValidResource("Assets/new.txt"));
    EXPECT_FALSE(helper->IsValidResource(hero));
}

TEST_F(Resources, ASpriteComesFromItsAtlasAndOnItsOwnOnlyWithoutOne) {
    EXPECT_GT(helper->LoadSprite("Assets/Art/UI/Common/btn.png")->GetTexture()->GetWidth(), 2);
    EXPECT_FALSE(helper->LoadSprite("Assets/Art/UI/Common/Loose/left.png"));
    ExpectWarning("by path:Assets/Art/UI/Bare/Atlas/BareAtlas.spriteatlas");
    EXPECT_EQ(helper->LoadSprite("Assets/Art/UI/Bare/bare.png")->GetTexture()->GetWidth(), 2);
}

TEST_F(Resources, ATableLosesItsLastPiece) {
    EXPECT_EQ(helper->LoadTextAssetToDic("Assets/Table/t.txt")->items,
              (std::map<std::string, std::string>{{"a", "1"}, {"b", "2"}}));
}

TEST_F(Resources, ThePoolHandsOutTheLastLivingInstanceOnce) {
    const Ref<Pool> pool = Pool::GetInstance();
    const std::array made = {pool->GetObj(hero), pool->GetObj(hero), pool->GetObj(hero)};
    for (const auto& instance : {made[0], made[1], made[1], made[2]}) {
        pool->DestroyObj(instance);
    }
    Object::DestroyImmediate(made[2]);
    EXPECT_EQ(pool->GetObj(hero), made[1]);
    EXPECT_FALSE(made[1]->IsActiveSelf());
    EXPECT_EQ(made[1]->GetTransform().GetPosition().y, 30000);
    EXPECT_EQ(pool->GetObj(hero), made[0]);
    EXPECT_TRUE(pool->GetObj(hero)->IsActiveSelf());

    const auto stranger = SceneObject::Create();
    pool->DestroyObj(stranger);
    RunFrames();
    EXPECT_FALSE(stranger);
}

TEST_F(ResourcesThreaded, APoolLoadThatCannotEndSaysSoAndOneThatEndsDoesNot) {
    RemoveBundleFile("note1");
    ExpectWarning("by path:Assets/Nowhere.prefab");
    ExpectWarning("retry get bundle failed");
    ExpectWarning("Loaded an empty AssetBundle,Main assetbundle name:assets/note1.bundle");
    ExpectError("BundleCache AddBundelDepenRef:null assetBundle");
    ExpectWarning("Can not found assetbundle by name:<assets/note1.bundle>");
    std::map<std::string, std::string> outcomes;
    const auto load = [&](const std::string& path) {
        Pool::GetInstance()->GetObjAsync(
            path,
            [&outcomes, path](const Handle<SceneObject>& got) {
                outcomes[path] = got ? "object" : "none";
            },
            [&outcomes, path] { outcomes[path] = "failed"; });
    };
    load("Assets/Nowhere.prefab");
    EXPECT_EQ(outcomes["Assets/Nowhere.prefab"], "failed");
    for (const std::string& path : {hero, Note(0), Note(1)}) {
        load(path);
    }
    ASSERT_TRUE(RunUntil([&] { return outcomes.size() == 4; }));
    EXPECT_EQ(outcomes, (std::map<std::string, std::string>{{"Assets/Nowhere.prefab", "failed"},
                                                            {hero, "object"},
                                                            {Note(0), "none"},
                                                            {Note(1), "failed"}}));
}

TEST_F(ResourcesThreaded, TenFilesAreReadAtATimeAndOnlyUpdateStartsMore) {
    // Nothing runs this loader's Update.
    const auto loader = MakeRef<BundleLoader>();
    for (int i = 0; i < 12; ++i) {
        loader->LoadAsync(*helper->ResPathToABName(Note(i)), {}, [&](auto&&) { ++arrived; });
    }
    AwaitArrivals(10);
    RunFrames(5);
    EXPECT_FALSE(Cached().contains("note10"));
    loader->StartWaiting();
    AwaitArrivals(12);
}

TEST_F(ResourcesThreaded, JoinedLoadsHoldTheDependenciesOnceAndSurviveAFailingCallback) {
    ExpectError("script failed");
    Request(hero, [] { throw std::runtime_error("script failed"); });
    Request(hero);
    AwaitArrivals(2);
    EXPECT_EQ(Cached(), (Counts{{"hero", 2}, {"picture", 1}, {"skin", 1}}));
    Request(hero);
    EXPECT_EQ(arrived, 3);
}

TEST_F(ResourcesThreaded, ACallbackMayUnloadItsBundleAndLoadItAgainOrKillTheRest) {
    Request(Note(0), [&] {
        helper->RemoveRefWithResPath(Note(0));
        Request(Note(0), [&] { helper->KillAllRequest(); });
        Request(Note(0), [] { FAIL(); });
    });
    AwaitArrivals(2);
    EXPECT_EQ(Cached(), (Counts{{"note0", 1}}));
}

TEST_F(ResourcesThreaded, AMainBundleThatWaitsForItsDependencyServesOtherLoads) {
    // Listed first, the skin is read at once. The picture finds no slot, and nothing runs this
    // loader's Update.
    const auto loader = MakeRef<BundleLoader>();
    BundleLoader::Names needed = {"assets/skin.bundle"};
    for (int i = 0; i < 9; ++i) {
        needed.push_back(*helper->ResPathToABName(Note(i)));
    }
    needed.push_back("assets/picture.bundle");
    loader->LoadAsync("assets/skin.bundle", needed, [](auto&&) { FAIL(); });
    ASSERT_TRUE(RunUntil([] { return Cached().size() == 10; }));

    EXPECT_TRUE(helper->LoadMaterial(skin)->GetMainTexture());
    loader->DropRequests();
    EXPECT_EQ(Cached(), (Counts{{"picture", 1}, {"skin", 1}}));
}

TEST_F(ResourcesThreaded, KilledRequestsLeaveNothingAndANewOneTakesOverTheRead) {
    helper->LoadTexture(picture);
    for (const std::string& path : {hero, Note(0)}) {
        Request(path, [] { FAIL(); });
    }
    helper->KillAllRequest();
    EXPECT_EQ(Cached(), (Counts{{"picture", 1}}));
    // These join all the reads but the hero's.
    Request(Note(0));
    Request(skin);
    AwaitArrivals(2);
    EXPECT_EQ(Cached(), (Counts{{"note0", 1}, {"picture", 2}, {"skin", 1}}));
}

TEST_F(ResourcesThreaded, ASynchronousLoadInBetweenAndAMissingDependencyStillComplete) {
    RemoveBundleFile("picture");
    ExpectWarning("retry get bundle failed");
    ExpectWarning("Loaded an empty AssetBundle,Main assetbundle name:assets/skin.bundle");
    Request(skin);
    ExpectWarning("retry get bundle suc:assets/note0.bundle");
    Request(Note(0));
    helper->Load<TextAsset>(Note(0));
    AwaitArrivals(2);
    EXPECT_EQ(Cached(), (Counts{{"note0", 2}, {"skin", 1}}));
}

TEST_F(ResourcesThreaded, ALoadThatOutlivesItsNodeIsGivenBack) {
    const auto node = MakeNode();
    node->LoadGameObjectAsync(hero, [&](auto&&) { ++arrived; });
    node->LoadSpriteAsync("Assets/Art/UI/Common/btn.png",
                          [&](Ref<Sprite> sprite) { arrived += !!sprite; });
    Object::DestroyImmediate(node);
    AwaitArrivals(2);
    EXPECT_THAT(Cached(), IsEmpty());
}

TEST_F(ResourcesThreaded, EachSceneLoadEndsWithItsOwnFinishCall) {
    std::vector<std::string> calls;
    float progress = 0;
    SceneLoader::LoadSceneAsync(
        "A", [&] { calls.push_back("A"); }, [&](float at) { progress = at; });
    ExpectWarning("SceneLoader is working.");
    SceneLoader::LoadSceneAsync("B", nullptr, nullptr);
    ASSERT_TRUE(RunUntil([&] { return progress == 1; }));

    // The first one's finish call is still in the queue.
    SceneLoader::LoadSceneAsyncAdd(
        "B", [&] { calls.push_back("B"); }, nullptr);
    ASSERT_TRUE(RunUntil([&] {
        MainThreadActionQueue::Process();
        return calls.size() == 2;
    }));
    EXPECT_THAT(calls, ElementsAre("A", "B"));
    EXPECT_EQ(Cached(), (Counts{{"levels", 1}}));

    SceneLoader::DeacitveScene("B");
    RunFrames();
    EXPECT_TRUE(SceneObject::Find("InA"));
    EXPECT_FALSE(SceneObject::Find("InB"));
    EXPECT_THAT(Cached(), IsEmpty());
}

} // namespace
