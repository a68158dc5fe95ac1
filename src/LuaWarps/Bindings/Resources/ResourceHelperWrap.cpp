#include "Core.Runtime/Resources/ResourceHelper.h"
#include "Core.Runtime/Resources/ResourceNode.h"
#include "Engine/Animation/AnimationClip.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Sprite.h"
#include "LuaWarps/Bindings/Resources/ResourceWraps.h"

void ResourceHelperWrap::Register(Module& module) {
    using Helper = ResourceHelper;
    using std::string;
    const Defaults noOwner(nullptr);
    module.Class<ResourceHelper>("ResourceHelper")
        .Function<&ResourceHelper::GetInstance>("GetInstance")
        .Function<&ResourceHelper::Setup>("Setup")
        .Function<&ResourceHelper::RegistCreateGameObjectListener>("RegistCreateGameObjectListener",
                                                                   Params("func"))
        .Function<&ResourceHelper::UnRegistCreateGameObjectListener>(
            "UnRegistCreateGameObjectListener", Params("func"))
        .Function<&ResourceHelper::LoadPrefab>("LoadPrefab", Params("path", "resNode"), noOwner)
        .Function(
            "LoadGameObject", Params("path", "resNode"),
            [](Helper& self, string path, Helper::Owner owner) {
                return self.LoadGameObject(path, owner);
            },
            noOwner)
        .Function(
            "LoadGameObject", Params("path", "position", "rotation", "resNode"),
            [](Helper& self, string path, Vector3 position, Quaternion rotation,
               Helper::Owner owner) {
                return self.LoadGameObject(path, position, rotation, owner);
            },
            noOwner)
        .Function("CheckFilesExist", Params("assetBundleName", "depenNames"),
                  [](Helper& self, string name, Ref<List<string>> needed) {
                      return self.CheckFilesExist(name,
                                                  needed ? needed->items : std::vector<string>());
                  })
        .Function<&ResourceHelper::LoadMaterial>("LoadMaterial", Params("path"))
        .Function<&ResourceHelper::LoadTextAssetToDic>("LoadTextAssetToDic", Params("path"))
        .Function<&ResourceHelper::LoadTexture>("LoadTexture", Params("path", "node"), noOwner)
        .Function<&ResourceHelper::LoadShader>("LoadShader", Params("path"))
        .Function<&ResourceHelper::LoadAnimationClip>("LoadAnimationClip", Params("path"))
        .Function<&ResourceHelper::LoadSprite>("LoadSprite", Params("path", "resNode"), noOwner)
        .Function("LoadGameObjectAsync", Params("path", "addResNode", "loaded"),
                  [](Helper& self, string path, bool addResNode, Helper::InstanceLoaded loaded) {
                      self.LoadGameObjectAsync(path, addResNode, loaded);
                  })
        .Function("LoadGameObjectAsync",
                  Params("path", "position", "rotation", "addResNode", "loaded"),
                  [](Helper& self, string path, Vector3 position, Quaternion rotation,
                     bool addResNode, Helper::InstanceLoaded loaded) {
                      self.LoadGameObjectAsync(path, position, rotation, addResNode, loaded);
                  })
        .Function<&ResourceHelper::LoadObjectAsync>("LoadObjectAsync", Params("path", "callback"))
        .Function<&ResourceHelper::LoadLevelAssetBundle>("LoadLevelAssetBundle", Params("path"))
        .Function<&ResourceHelper::LoadAudioClipAsync>("LoadAudioClipAsync",
                                                       Params("path", "callback"))
        .Function<&ResourceHelper::LoadLevelAssetBundleAsync>("LoadLevelAssetBundleAsync",
                                                              Params("path", "call"))
        .Function<&ResourceHelper::Update>("Update")
        .Function<&ResourceHelper::UseReleaseResource>("UseReleaseResource")
        .Function<&ResourceHelper::ResPathToABName>("ResPathToABName", Params("resPath"))
        .Function<&ResourceHelper::RemoveRefWithResPath>("RemoveRefWithResPath", Params("resPath"))
        .Function<&ResourceHelper::IsValidResource>("IsValidResource", Params("resPath"))
        .Function<&ResourceHelper::KillAllRequest>("KillAllRequest")
        .Constructor<>();
}
