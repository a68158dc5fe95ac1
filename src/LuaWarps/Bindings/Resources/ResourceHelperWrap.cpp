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
        .Function<&ResourceHelper::RegistCreateGameObjectListener>("RegistCreateGameObjectListener")
        .Function<&ResourceHelper::UnRegistCreateGameObjectListener>(
            "UnRegistCreateGameObjectListener")
        .Function<&ResourceHelper::LoadPrefab>("LoadPrefab", noOwner)
        .Function(
            "LoadGameObject",
            [](Helper& self, string path, Helper::Owner owner) {
                return self.LoadGameObject(path, owner);
            },
            noOwner)
        .Function(
            "LoadGameObject",
            [](Helper& self, string path, Vector3 position, Quaternion rotation,
               Helper::Owner owner) {
                return self.LoadGameObject(path, position, rotation, owner);
            },
            noOwner)
        .Function("CheckFilesExist",
                  [](Helper& self, string name, Ref<List<string>> needed) {
                      return self.CheckFilesExist(name,
                                                  needed ? needed->items : std::vector<string>());
                  })
        .Function<&ResourceHelper::LoadMaterial>("LoadMaterial")
        .Function<&ResourceHelper::LoadTextAssetToDic>("LoadTextAssetToDic")
        .Function<&ResourceHelper::LoadTexture>("LoadTexture", noOwner)
        .Function<&ResourceHelper::LoadShader>("LoadShader")
        .Function<&ResourceHelper::LoadAnimationClip>("LoadAnimationClip")
        .Function<&ResourceHelper::LoadSprite>("LoadSprite", noOwner)
        .Function("LoadGameObjectAsync",
                  [](Helper& self, string path, bool addResNode, Helper::InstanceLoaded loaded) {
                      self.LoadGameObjectAsync(path, addResNode, loaded);
                  })
        .Function("LoadGameObjectAsync",
                  [](Helper& self, string path, Vector3 position, Quaternion rotation,
                     bool addResNode, Helper::InstanceLoaded loaded) {
                      self.LoadGameObjectAsync(path, position, rotation, addResNode, loaded);
                  })
        .Function<&ResourceHelper::LoadObjectAsync>("LoadObjectAsync")
        .Function<&ResourceHelper::LoadLevelAssetBundle>("LoadLevelAssetBundle")
        .Function<&ResourceHelper::LoadAudioClipAsync>("LoadAudioClipAsync")
        .Function<&ResourceHelper::LoadLevelAssetBundleAsync>("LoadLevelAssetBundleAsync")
        .Function<&ResourceHelper::Update>("Update")
        .Function<&ResourceHelper::UseReleaseResource>("UseReleaseResource")
        .Function<&ResourceHelper::ResPathToABName>("ResPathToABName")
        .Function<&ResourceHelper::RemoveRefWithResPath>("RemoveRefWithResPath")
        .Function<&ResourceHelper::IsValidResource>("IsValidResource")
        .Function<&ResourceHelper::KillAllRequest>("KillAllRequest")
        .Constructor<>();
}
