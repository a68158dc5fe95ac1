/*
 * Drives assets from JSON text through the packer into bundles, and from there into templates,
 * copies and scenes. PackProject takes the checked way, while WriteBundle puts unchecked files
 * straight into a bundle, so that the loader meets errors the packer would have refused. A small
 * component carries the references and notes on waking whether its target is there. An opened
 * bundle stays open after its reference is dropped, and references are resolved against the
 * bundles open at load time, so the order of the Open calls matters.
 */
#include "Engine/Base/FieldTable.h"
#include "Engine/Content/AssetBundle.h"
#include "Engine/Content/AssetBundleManifest.h"
#include "Engine/Content/SceneLoading.h"
#include "Engine/Content/TextAsset.h"
#include "Engine/Os/Files.h"
#include "Engine/Scene/Instantiate.h"
#include "Support/ExpectedLog.h"
#include "Support/Frames.h"
#include "Support/TestProject.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

class Signpost : public Component {
    DECLARE_TYPE(Signpost, Component)

public:
    void Awake() override {
        // Gate stands before its target in the town scene, so true here means that objects listed
        // later were already built and active when this ran.
        sawTargetWhenWaking = target && target->GetSceneObject().IsActiveInHierarchy();
    }

    Ref<TextAsset> words;
    // Handles may form a ring, as in the first test, and read as empty once their object is
    // destroyed.
    Handle<Signpost> target;
    int height = 0;
    bool sawTargetWhenWaking = false;
};

DEFINE_TYPE(Signpost) {
    // These names are the keys used in the JSON; sawTargetWhenWaking is not among them, being a
    // result and not authored data.
    table.Field<&Signpost::words>("words")
        .Field<&Signpost::target>("target")
        .Field<&Signpost::height>("height");
}

class Crossroads : public Component {
    DECLARE_TYPE(Crossroads, Component)
};

DEFINE_TYPE(Crossroads) {
    table.Requires<Signpost>();
}

// The fields are raw JSON members and follow a comma, so they must not be empty.
std::string SignpostWith(const std::string& fields) {
    return R"({"components": [{"type": "Signpost", )" + fields + "}]}";
}

Ref<AssetBundle> Open(const std::string& name) {
    return AssetBundle::LoadFromFile(BundleDirectory() + name);
}

Handle<SceneObject> LoadTemplate(const Ref<AssetBundle>& bundle, const std::string& name) {
    return bundle->LoadAsset(name, TypeOf<SceneObject>()).As<SceneObject>();
}

/// As a faulty update might: past the packer's checks.
void WriteBundle(const std::string& name, const Project& files) {
    BundleFile{name, files}.Write(BundleDirectory() + name);
}

TEST(Templates, ReferencesReachForwardAndFollowTheCopy) {
    PackProject({{"Assets/Text/hello.txt", "\xEF\xBB\xBFhello"}, {"Assets/Props/Road.prefab", R"({
        "version": 1, "layer": 5, "position": [1, 2, 3],
        "components": [{"type": "Crossroads"},
                       {"type": "Signpost", "words": "Assets/Text/hello.txt", "target": "Far/End"}],
        "children": [{"name": "Far", "children": [
            {"name": "End", "components": [{"type": "Signpost", "target": "."}]}]}]})"}});
    // Must be open before Road is loaded, or the words reference would stay empty.
    Open("assets/text.bundle");
    const auto bundle = Open("assets/props.bundle");
    const auto road = LoadTemplate(bundle, "Road");
    EXPECT_EQ(LoadTemplate(bundle, "Assets/Props/Road.prefab"), road);
    EXPECT_FALSE(bundle->LoadAsset("Road", TypeOf<TextAsset>()));
    EXPECT_FALSE(road->GetComponent<Signpost>()->IsAwake());

    const auto copy = Instantiate(road);
    // Destroys the template with its bundle; the copy must not depend on either.
    bundle->Unload(true);
    RunFrames();

    EXPECT_FALSE(road);
    EXPECT_EQ(copy->GetName(), "Road");
    EXPECT_EQ(copy->GetLayer(), 5);
    EXPECT_EQ(copy->GetTransform().GetPosition().z, 3);
    // Crossroads comes first and requires a Signpost, but the one listed after it must be used,
    // not joined by a second.
    ASSERT_EQ(copy->GetComponents<Signpost>().size(), 1);
    const auto sign = copy->GetComponent<Signpost>();
    EXPECT_EQ(sign->words->GetText(), "hello");
    EXPECT_EQ(sign->target->GetName(), "End");
    // The target "." names the root of the file, not the object that holds the field, so End
    // points back at the copy's own sign.
    EXPECT_EQ(sign->target->target, sign);
}

TEST(AssetBundle, OpensOnceAndLeavesReferencesIntoMissingBundlesEmpty) {
    PackProject({{"Assets/Text/a.txt", "a"},
                 {"Assets/Sign.prefab", SignpostWith(R"("words": "Assets/Text/a.txt")")}});
    const auto bundle = Open("assets.bundle");
    EXPECT_FALSE(Open("assets.bundle"));
    EXPECT_FALSE(Open("nothing.bundle"));
    EXPECT_FALSE(LoadTemplate(bundle, "Sign")->GetComponent<Signpost>()->words);

    // A destroyed template must not be handed out again: the next load builds a new one.
    Object::DestroyImmediate(LoadTemplate(bundle, "Sign"));
    EXPECT_TRUE(LoadTemplate(bundle, "Sign"));

    Object::DestroyImmediate(bundle);
    // The dead bundle gives nothing, and its file can be opened anew.
    EXPECT_FALSE(LoadTemplate(bundle, "Sign"));
    EXPECT_TRUE(Open("assets.bundle"));
}

TEST(AssetBundle, DamageIsLoggedAndLeavesNothingBehind) {
    WriteBundle("b", {{"Assets/Bad.prefab", SignpostWith(R"("height": "tall")")}});
    const std::string bytes = Files::Read(BundleDirectory() + "b");
    std::string flipped = bytes;
    // The name has 17 characters, so offset 25 lies 8 bytes past its end, where one bit is
    // flipped.
    flipped[bytes.find("Assets/Bad.prefab") + 25] ^= 1;
    ExpectError("Cannot open the bundle", 3);
    for (const std::string& damaged : {std::string(), bytes.substr(0, bytes.size() - 9), flipped}) {
        Files::Write(BundleDirectory() + "damaged", damaged);
        EXPECT_FALSE(Open("damaged"));
    }

    ExpectError("Assets/Bad.prefab: components[0].height: expected a whole number");
    // This bundle is whole, so it opens; the wrong type shows only when the prefab is read.
    EXPECT_FALSE(LoadTemplate(Open("b"), "Bad"));
    // No half-built object may stay behind among the templates.
    EXPECT_THAT(Scene::Templates().GetRoots(), IsEmpty());
}

TEST(AssetBundleThreaded, CompletesInLaterFramesAndOnlyOneOfTwoReadsOpensTheBundle) {
    PackProject({{"Assets/a.txt", "a"}});
    const auto first = AssetBundle::LoadFromFileAsync(BundleDirectory() + "assets.bundle");
    const auto second = AssetBundle::LoadFromFileAsync(BundleDirectory() + "assets.bundle");
    EXPECT_FALSE(first->IsDone());
    ASSERT_TRUE(RunUntil([&] { return first->IsDone() && second->IsDone(); }));
    // Negation makes each result a bool, so unequal means exactly one is set; which read wins is
    // left open.
    EXPECT_NE(!first->GetAssetBundle(), !second->GetAssetBundle());

    const auto request = AssetBundle::GetAllLoaded().at(0)->LoadAssetAsync("a", TypeOf<Object>());
    EXPECT_FALSE(request->IsDone());
    RunFrames();
    EXPECT_EQ(request->GetAsset().As<TextAsset>()->GetText(), "a");
}

TEST(AssetPacker, NamesTheFileTheFieldAndTheReason) {
    // Each error text is what follows the file's path in the message: the field, then the reason.
    // The 100,000 brackets must end in a message and not exhaust the stack.
    const struct {
        std::string path, text, error;
    } cases[] = {
        {"a.prefab", "{\n\"name\": }", "parse error at line 2"},
        {"a.prefab", "[]", "expected a record"},
        {"a.prefab", R"({"version": 2})", "version: this program reads nothing newer"},
        {"a.prefab", R"({"children": [{"nmae": "x"}]})", "children[0].nmae: neither"},
        {"a.prefab", R"({"layer": 32})", "layer: "},
        {"a.prefab", R"({"components": [{}]})", "components[0]: \"type\" is missing"},
        {"a.prefab", R"({"components": [{"type": "TextAsset"}]})",
         "components[0].type: there is no"},
        {"a.prefab", SignpostWith(R"("target": "Nobody")"),
         "components[0].target: this file has no"},
        {"a.prefab", SignpostWith(R"("words": "Assets/no.txt")"),
         "components[0].words: there is no"},
        {"a.prefab", SignpostWith(R"("target": "Assets/ok.txt")"),
         "components[0].target: 'Assets/ok.txt' gives no SceneObject"},
        {"a.prefab", SignpostWith(R"("target": "Assets/a.prefab")"),
         "components[0].target: Assets/a.prefab: the references lead in a circle"},
        {"a.prefab", "{\"a\":" + std::string(100'000, '['), "the values are nested too deeply"},
        {"a.scene", R"({"objects": [)" + SignpostWith(R"("height": 0.5)") + "]}",
         "objects[0].components[0].height: "},
        {"a.Asset", R"({"type": "Signpost"})", "type: there is no Asset class"},
        {"a.psd", "", "no kind of asset"},
    };
    for (const auto& broken : cases) {
        const std::string path = "Assets/" + broken.path;
        const auto pack = [&] { PackProject({{"Assets/ok.txt", ""}, {path, broken.text}}); };
        EXPECT_THAT(pack, ThrowsMessage<AuthoringError>(HasSubstr(path + ": " + broken.error)));
        // A refused project leaves not even the output directory, so no bundle can be taken for a
        // finished one.
        EXPECT_FALSE(std::filesystem::exists(BundleDirectory()));
    }
    EXPECT_THAT(Scene::Templates().GetRoots(), IsEmpty());
}

TEST(AssetPacker, ListsIndirectDependenciesAndJoinsFoldersThatNeedEachOther) {
    // B needs C through b2.prefab and C needs B through c.prefab, so both go into assets/b.bundle.
    // A reaches D only through that pair, yet D must be listed for it. The hidden folder is passed
    // over.
    const Project project = {
        {"Assets/.hidden/notes", ""},
        {"Assets/A/a.prefab", SignpostWith(R"("target": "Assets/C/c.prefab")")},
        {"Assets/B/b.prefab", SignpostWith(R"("words": "Assets/D/d.txt")")},
        {"Assets/B/b2.prefab", SignpostWith(R"("words": "Assets/C/c.txt")")},
        {"Assets/C/c.prefab", SignpostWith(R"("target": "Assets/B/b.prefab")")},
        {"Assets/C/c.txt", "c"},
        {"Assets/D/d.txt", "d"}};
    PackProject(project);
    const auto manifest = Open("AssetBundle")
                              ->LoadAsset("AssetBundleManifest", TypeOf<Asset>())
                              .As<AssetBundleManifest>();
    EXPECT_THAT(manifest->GetAllAssetBundles(),
                ElementsAre("assets/a.bundle", "assets/b.bundle", "assets/d.bundle"));
    EXPECT_THAT(manifest->GetAllDependencies("assets/a.bundle"),
                ElementsAre("assets/b.bundle", "assets/d.bundle"));
    EXPECT_THAT(manifest->GetAllDependencies("assets/b.bundle"), ElementsAre("assets/d.bundle"));
    // Two prefabs from B and one from C.
    EXPECT_EQ(Open("assets/b.bundle")->LoadAllAssets(TypeOf<SceneObject>()).size(), 3);
}

const std::string town = R"({"objects": [
    {"name": "Gate", "components": [{"type": "Signpost", "target": "Square/Well"}]},
    {"name": "Square", "children": [{"name": "Well", "components": [{"type": "Signpost"}]}]}]})";

TEST(SceneLoading, ReplacesOrAddsAndABadSceneChangesNothing) {
    WriteBundle("levels",
                {{"Assets/Town.scene", town},
                 {"Assets/Sky.scene", R"({"objects": [{"name": "Sun"}]})"},
                 {"Assets/Bad.scene", R"({"objects": [{"name": "Ok"}, {"layer": -1}]})"}});
    Open("levels");
    const auto old = SceneObject::Create("Old");
    ExpectError("Assets/Bad.scene: objects[1].layer");
    ExpectError("'Lost'");
    // The first object is valid and the second is not; the load must fail before Single mode
    // destroys Old.
    EXPECT_FALSE(SceneLoading::Load("Bad", LoadSceneMode::Single));
    EXPECT_FALSE(SceneLoading::Load("Lost", LoadSceneMode::Single));
    EXPECT_TRUE(old);

    SceneLoading::Load("Town", LoadSceneMode::Single);
    SceneLoading::Load("Sky", LoadSceneMode::Additive);
    EXPECT_FALSE(old);
    EXPECT_EQ(Scene::Active().GetName(), "Town");
    EXPECT_TRUE(SceneObject::Find("Gate")->GetComponent<Signpost>()->sawTargetWhenWaking);

    // Unloading waits for the next frame, so Sun can still be found right after the call.
    SceneLoading::UnloadAsync("Sky");
    EXPECT_TRUE(SceneObject::Find("Sun"));
    RunFrames();
    EXPECT_FALSE(SceneObject::Find("Sun"));
    EXPECT_TRUE(SceneObject::Find("Gate"));
}

TEST(SceneLoadingThreaded, OutlivesItsBundleAndADamagedSceneStillEnds) {
    WriteBundle("levels", {{"Assets/Town.scene", town}, {"Assets/Bad.scene", "{"}});
    const auto bundle = Open("levels");
    ExpectError("Assets/Bad.scene: parse error");
    const auto good = SceneLoading::LoadAsync("Town", LoadSceneMode::Single);
    const auto bad = SceneLoading::LoadAsync("Bad", LoadSceneMode::Single);
    // Both loads are still pending, so they must hold what they need apart from the bundle.
    bundle->Unload(true);
    EXPECT_EQ(good->GetProgress(), 0);
    // A failed load must also report done, or a caller waiting for it would hang.
    ASSERT_TRUE(RunUntil([&] { return good->IsDone() && bad->IsDone(); }));
    EXPECT_EQ(good->GetProgress(), 1);
    EXPECT_TRUE(SceneObject::Find("Square/Well"));
}

} // namespace
