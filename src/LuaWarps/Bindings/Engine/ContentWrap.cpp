/*
 * Publishes content loading to Lua: asset bundles, text assets, built-in resources and scene
 * loading. Asynchronous loads hand back request objects that derive from AsyncOperation, so a
 * script follows their progress through that class and then takes the result from the request. The
 * Scene class itself is set up by SceneWrap; here it only gains its loading functions.
 */
#include "Engine/Content/AssetBundle.h"
#include "Engine/Content/AssetBundleManifest.h"
#include "Engine/Content/BuiltinResources.h"
#include "Engine/Content/SceneLoading.h"
#include "Engine/Content/TextAsset.h"
#include "Engine/Scene/Scene.h"
#include "LuaWarps/Bindings/Engine/ContentWraps.h"

namespace {

void RegisterBundles(Module& module) {
    // Unload has no default for `unloadAllLoadedObjects`, so each caller has to state whether the
    // loaded objects go as well.
    module.Class<AssetBundle>("AssetBundle")
        .Function<&AssetBundle::LoadFromFile>("LoadFromFile", Params("path"))
        .Function<&AssetBundle::LoadFromFileAsync>("LoadFromFileAsync", Params("path"))
        .Function<&AssetBundle::GetAllLoaded>("GetAllLoaded")
        .Function<&AssetBundle::GetAllAssetNames>("GetAllAssetNames")
        .Function<&AssetBundle::LoadAsset>("LoadAsset", Params("name", "type"))
        .Function("LoadAsset", Params("name"),
                  [](AssetBundle& self, std::string name) {
                      // Leaving out the type asks for Object, the general base, so LoadAsset(name)
                      // puts no narrower type on the result.
                      return self.LoadAsset(name, TypeOf<Object>());
                  })
        .Function<&AssetBundle::LoadAssetAsync>("LoadAssetAsync", Params("name", "type"))
        .Function<&AssetBundle::LoadAllAssets>("LoadAllAssets", Params("type"))
        .Function<&AssetBundle::Unload>("Unload", Params("unloadAllLoadedObjects"));

    // OnCompleted, isDone and progress come from the AsyncOperation base; only the resulting
    // bundle is added here.
    module.Class<AssetBundleCreateRequest, AsyncOperation>("AssetBundleCreateRequest")
        .Property<&AssetBundleCreateRequest::GetAssetBundle>("assetBundle");

    // Like the request above, but the result is a single asset.
    module.Class<AssetBundleRequest, AsyncOperation>("AssetBundleRequest")
        .Property<&AssetBundleRequest::GetAsset>("asset");

    module.Class<AssetBundleManifest>("AssetBundleManifest")
        .Function<&AssetBundleManifest::GetAllAssetBundles>("GetAllAssetBundles")
        .Function<&AssetBundleManifest::GetAllDependencies>("GetAllDependencies",
                                                            Params("bundleName"));
}

} // namespace

void ContentWrap::Register(Module& module) {
    // Kept apart as a helper because the bundle types form one group; it writes into the same
    // module.
    RegisterBundles(module);

    module.Class<TextAsset>("TextAsset").Property<&TextAsset::GetText>("text");

    module.Library("BuiltinResources")
        .Function(
            "Load", Params("name"),
            [](std::string_view name) { return BuiltinResources::Load(name, TypeOf<Object>()); })
        .Function("Load", Params("name", "type"), [](std::string_view name, const Type& type) {
            // Unlike the form with a name alone, which asks for Object, this one passes on the
            // type the script chose.
            return BuiltinResources::Load(name, type);
        });

    module.Enum<LoadSceneMode>("LoadSceneMode");
    // Extend adds to Scene's existing table instead of declaring the class again. Load(name) and
    // LoadAsync(name) use LoadSceneMode::Single, and the C++ function FindLoaded appears to
    // scripts as Find.
    module.Extend<Scene>()
        .Function<&SceneLoading::Load>("Load", Params("name", "mode"),
                                       Defaults(LoadSceneMode::Single))
        .Function<&SceneLoading::LoadAsync>("LoadAsync", Params("name", "mode"),
                                            Defaults(LoadSceneMode::Single))
        .Function<&SceneLoading::UnloadAsync>("UnloadAsync", Params("name"))
        .Function<&SceneLoading::FindLoaded>("Find", Params("name"));
}
