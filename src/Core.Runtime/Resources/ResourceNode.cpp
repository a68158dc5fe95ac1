/*
 * Holds bundle references for a scene object and gives them back when it is destroyed. Synchronous
 * loads name this node as owner, and the helper records the reference on it; asynchronous ones
 * settle it through `Keep` when the asset arrives. `refAssets` counts references by bundle name,
 * and `released` sends late arrivals straight back.
 */
#include "Core.Runtime/Resources/ResourceNode.h"

#include "Core.Runtime/Resources/AtlasRule.h"
#include "Core.Runtime/Resources/ResourceHelper.h"
#include "Engine/Base/FieldTable.h"
#include "Engine/Base/ScopeExit.h"
#include "Engine/Base/Strings.h"
#include "Engine/Render/SpriteAtlas.h"
#include "Scripting/LuaClient.h"

namespace {

/// The end of an asynchronous load: `use` the asset, then keep its bundle, whatever `use` does.
template <class Use>
auto ThenKeep(Handle<ResourceNode> node, Use use) {
    return [node, use](const auto& asset, const Ref<AssetBundle>& bundle) {
        // Runs after `use`, even if that throws. Keeping first could unload the bundle before its
        // asset is used, if the node has died meanwhile.
        const ScopeExit keep([&] { ResourceNode::Keep(node, *bundle); });
        use(asset);
    };
}

} // namespace

DEFINE_TYPE(ResourceNode) {
    table.Callbacks<&ResourceNode::onDestroyCall>();
}

// Settles one reference that the caller already holds. An empty handle, whether never set or
// destroyed since, gives it back.
void ResourceNode::Keep(const Handle<ResourceNode>& node, const AssetBundle& bundle) {
    // The references on a bundle that has been unloaded went with it.
    if (!bundle.IsAlive()) {
        return;
    }
    if (node) {
        node->AddAssetRef(bundle.GetName());
    } else {
        ResourceCache::RemoveBundelRef(bundle.GetName());
    }
}

void ResourceNode::AddAssetRef(const std::string& bundleName) {
    // Lower case gives each bundle one count: "UI/Main" and "ui/main" share an entry.
    const std::string name = Strings::ToLower(bundleName);
    if (released) {
        ResourceCache::RemoveBundelRef(name);
    } else {
        ++refAssets[name];
    }
}

// Gives back all that this node holds on the bundle, including references from other resources in
// it: after three loads, three go at once.
void ResourceNode::RemoveAssetRef(const std::string& resPath) {
    if (const auto name = ResourceHelper::GetInstance()->ResPathToABName(resPath)) {
        if (const auto held = refAssets.extract(*name)) {
            ResourceCache::RemoveBundelRef(*name, held.mapped());
        }
    }
}

Ref<Object> ResourceNode::LoadObject(const std::string& path) {
    return ResourceHelper::GetInstance()->Load<Object>(path, this);
}

Handle<SceneObject> ResourceNode::LoadGameObject(const std::string& path) {
    return ResourceHelper::GetInstance()->LoadGameObject(path, this);
}

Ref<Sprite> ResourceNode::LoadSprite(const std::string& path) {
    return ResourceHelper::GetInstance()->LoadSprite(path, this);
}

Ref<Sprite> ResourceNode::LoadSubSprite(const std::string& path, const std::string& spriteName) {
    return ResourceHelper::GetInstance()->LoadSubAsset<Sprite>(path, spriteName, this);
}

Ref<Texture> ResourceNode::LoadTexture(const std::string& path) {
    return ResourceHelper::GetInstance()->LoadTexture(path, this);
}

void ResourceNode::LoadObjectAsync(const std::string& path, Callback<void(Ref<Object>)> loaded) {
    ResourceHelper::GetInstance()->LoadObjectAsync(path, ThenKeep(this, loaded));
}

void ResourceNode::LoadGameObjectAsync(const std::string& path,
                                       Callback<void(Handle<SceneObject>)> loaded) {
    ResourceHelper::GetInstance()->LoadObjectAsync(
        path, [node = Handle(this), loaded](Ref<Object> asset, Ref<AssetBundle> bundle) {
            if (const Handle<SceneObject> original = asset.As<SceneObject>()) {
                // The copy is made while the reference still holds the bundle, since `Keep` may
                // give it back.
                const Handle<SceneObject> instance = Instantiate(original);
                Keep(node, *bundle);
                loaded(instance);
            } else if (!node) {
                Keep(node, *bundle);
            }
        });
}

void ResourceNode::LoadSpriteAsync(const std::string& path, Callback<void(Ref<Sprite>)> loaded) {
    const Ref<ResourceHelper> helper = ResourceHelper::GetInstance();
    // Unlike `LoadSprite`, this does not turn to the sprite's own path when the atlas fails to
    // load.
    if (const auto rule = AtlasRule::Apply(path)) {
        const auto pick = [loaded, name = rule->spriteName](const Ref<SpriteAtlas>& atlas) {
            loaded(atlas->GetSprite(name));
        };
        helper->LoadAsync<SpriteAtlas>(rule->atlasPath, ThenKeep(this, pick));
    } else {
        helper->LoadAsync<Sprite>(path, ThenKeep(this, loaded));
    }
}

void ResourceNode::LoadTextureAsync(const std::string& path, Callback<void(Ref<Texture>)> loaded) {
    ResourceHelper::GetInstance()->LoadAsync<Texture>(path, ThenKeep(this, loaded));
}

void ResourceNode::OnDestroy() {
    // Set first, so that a load made by the script callback below cannot leave a reference on a
    // dead node.
    released = true;
    for (const auto& [name, count] : std::exchange(refAssets, {})) {
        ResourceCache::RemoveBundelRef(name, count);
    }
    // Cleared even when no Lua client is left to run it, and run at most once.
    const Action call = std::exchange(onDestroyCall, nullptr);
    if (LuaClient::Instance()) {
        call();
    }
}
