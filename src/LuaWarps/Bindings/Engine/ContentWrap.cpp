#include "Engine/Content/AssetBundle.h"
#include "Engine/Content/AssetBundleManifest.h"
#include "Engine/Content/BuiltinResources.h"
#include "Engine/Content/SceneLoading.h"
#include "Engine/Content/TextAsset.h"
#include "Engine/Scene/Scene.h"
#include "LuaWarps/Bindings/Engine/ContentWraps.h"

namespace {

void RegisterBundles(Module& module) {
    module.Class<AssetBundle>("AssetBundle")
        .Function<&AssetBundle::LoadFromFile>("LoadFromFile")
        .Function<&AssetBundle::LoadFromFileAsync>("LoadFromFileAsync")
        .Function<&AssetBundle::GetAllLoaded>("GetAllLoaded")
        .Function<&AssetBundle::GetAllAssetNames>("GetAllAssetNames")
        .Function<&AssetBundle::LoadAsset>("LoadAsset")
        .Function("LoadAsset",
                  [](AssetBundle& self, std::string name) {
                      return self.LoadAsset(name, TypeOf<Object>());
                  })
        .Function<&AssetBundle::LoadAssetAsync>("LoadAssetAsync")
        .Function<&AssetBundle::LoadAllAssets>("LoadAllAssets")
        .Function<&AssetBundle::Unload>("Unload");

    module.Class<AssetBundleCreateRequest, AsyncOperation>("AssetBundleCreateRequest")
        .Property<&AssetBundleCreateRequest::GetAssetBundle>("assetBundle");

    module.Class<AssetBundleRequest, AsyncOperation>("AssetBundleRequest")
        .Property<&AssetBundleRequest::GetAsset>("asset");

    module.Class<AssetBundleManifest>("AssetBundleManifest")
        .Function<&AssetBundleManifest::GetAllAssetBundles>("GetAllAssetBundles")
        .Function<&AssetBundleManifest::GetAllDependencies>("GetAllDependencies");
}

} // namespace

void ContentWrap::Register(Module& module) {
    RegisterBundles(module);

    module.Class<TextAsset>("TextAsset").Property<&TextAsset::GetText>("text");

    module.Library("BuiltinResources")
        .Function(
            "Load",
            [](std::string_view name) { return BuiltinResources::Load(name, TypeOf<Object>()); })
        .Function("Load", [](std::string_view name, const Type& type) {
            return BuiltinResources::Load(name, type);
        });

    module.Enum<LoadSceneMode>("LoadSceneMode");
    module.Extend<Scene>()
        .Function<&SceneLoading::Load>("Load", Defaults(LoadSceneMode::Single))
        .Function<&SceneLoading::LoadAsync>("LoadAsync", Defaults(LoadSceneMode::Single))
        .Function<&SceneLoading::UnloadAsync>("UnloadAsync")
        .Function<&SceneLoading::FindLoaded>("Find");
}
