#include "Core.Runtime/Resources/ResourceNode.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/SceneObject.h"
#include "LuaWarps/Bindings/Resources/ResourceWraps.h"

void ResourceNodeWrap::Register(Module& module) {
    module.Class<ResourceNode>("ResourceNode")
        .Function<&ResourceNode::AddAssetRef>("AddAssetRef")
        .Function<&ResourceNode::LoadObject>("LoadObject")
        .Function<&ResourceNode::LoadGameObject>("LoadGameObject")
        .Function<&ResourceNode::LoadObjectAsync>("LoadObjectAsync", Defaults(nullptr))
        .Function<&ResourceNode::LoadGameObjectAsync>("LoadGameObjectAsync", Defaults(nullptr))
        .Function<&ResourceNode::LoadSprite>("LoadSprite")
        .Function<&ResourceNode::LoadSubSprite>("LoadSubSprite")
        .Function<&ResourceNode::LoadSpriteAsync>("LoadSpriteAsync")
        .Function<&ResourceNode::RemoveAssetRef>("RemoveAssetRef")
        .Function<&ResourceNode::LoadTexture>("LoadTexture")
        .Function<&ResourceNode::LoadTextureAsync>("LoadTextureAsync")
        .Function<&ResourceNode::AddDestroyCall>("AddDestroyCall")
        .Variable<&ResourceNode::onDestroyCall>("onDestroyCall");
}
