#include "Core.Runtime/Resources/ResourceNode.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/SceneObject.h"
#include "LuaWarps/Bindings/Resources/ResourceWraps.h"

void ResourceNodeWrap::Register(Module& module) {
    module.Class<ResourceNode>("ResourceNode")
        .Function<&ResourceNode::AddAssetRef>("AddAssetRef", Params("assetName"))
        .Function<&ResourceNode::LoadObject>("LoadObject", Params("path"))
        .Function<&ResourceNode::LoadGameObject>("LoadGameObject", Params("path"))
        .Function<&ResourceNode::LoadObjectAsync>(
            "LoadObjectAsync", Params("assetName", "callback"), Defaults(nullptr))
        .Function<&ResourceNode::LoadGameObjectAsync>("LoadGameObjectAsync",
                                                      Params("path", "callback"), Defaults(nullptr))
        .Function<&ResourceNode::LoadSprite>("LoadSprite", Params("path"))
        .Function<&ResourceNode::LoadSubSprite>("LoadSubSprite", Params("path", "spriteName"))
        .Function<&ResourceNode::LoadSpriteAsync>("LoadSpriteAsync", Params("path", "callback"))
        .Function<&ResourceNode::RemoveAssetRef>("RemoveAssetRef", Params("path"))
        .Function<&ResourceNode::LoadTexture>("LoadTexture", Params("path"))
        .Function<&ResourceNode::LoadTextureAsync>("LoadTextureAsync", Params("path", "callback"))
        .Function<&ResourceNode::AddDestroyCall>("AddDestroyCall", Params("c"))
        .Variable<&ResourceNode::onDestroyCall>("onDestroyCall");
}
