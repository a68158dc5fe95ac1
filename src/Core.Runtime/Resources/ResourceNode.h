#pragma once

#include "Engine/Scene/Component.h"

#include <map>

inline namespace Engine {
class AssetBundle;
class Sprite;
class Texture;
} // namespace Engine

/// Owns references on bundles, and gives them all back when it is destroyed. Its loads are those
/// of `ResourceHelper` with this node as their owner. An asynchronous one calls back even when the
/// node has gone by then. A copy of a node owns nothing.
class ResourceNode final : public Component {
    DECLARE_TYPE(ResourceNode, Component)

public:
    /// Hands the caller's reference on `bundle` to `node`, or gives it back when the node has gone.
    static void Keep(const Handle<ResourceNode>& node, const AssetBundle& bundle);

    /// Takes over one reference that the caller holds.
    void AddAssetRef(const std::string& bundleName);
    /// Gives back all that this node holds on the bundle of a resource.
    void RemoveAssetRef(const std::string& resPath);

    Ref<Object> LoadObject(const std::string& path);
    Handle<SceneObject> LoadGameObject(const std::string& path);
    Ref<Sprite> LoadSprite(const std::string& path);
    Ref<Sprite> LoadSubSprite(const std::string& path, const std::string& spriteName);
    Ref<Texture> LoadTexture(const std::string& path);

    void LoadObjectAsync(const std::string& path, Callback<void(Ref<Object>)> loaded);
    /// Does not call back when the resource is no template.
    void LoadGameObjectAsync(const std::string& path, Callback<void(Handle<SceneObject>)> loaded);
    /// Unlike `LoadSprite`, it does not do without the atlas that the naming rule asks for.
    void LoadSpriteAsync(const std::string& path, Callback<void(Ref<Sprite>)> loaded);
    void LoadTextureAsync(const std::string& path, Callback<void(Ref<Texture>)> loaded);

    void AddDestroyCall(const Action& action) { onDestroyCall += action; }

    void OnDestroy() override;

    /// Runs after the references have been given back, unless the scripts have stopped.
    Action onDestroyCall;

private:
    std::map<std::string, int> refAssets;
    bool released = false;
};
