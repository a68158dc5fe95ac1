#pragma once

#include "Core.Runtime/Resources/BundleLoader.h"
#include "Core.Runtime/Resources/ResourceMap.h"
#include "Engine/Scene/Instantiate.h"

inline namespace Engine {
class AnimationClip;
class AudioClip;
class Material;
class Shader;
class Sprite;
class Texture;
} // namespace Engine

class ResourceNode;

/// The one way the game loads an asset: by its resource path, the path under which it was
/// authored. Nothing loads before `Setup` or outside release-resource mode. Main thread.
///
/// Every load takes a reference on the resource's bundle. An `owner` gives it back when it is
/// destroyed; without one it stays until a script gives it back. A load that fails logs a warning
/// and gives nothing, or never calls back.
class ResourceHelper final : public RefCounted {
public:
    using Owner = Handle<ResourceNode>;
    using ObjectLoaded = Callback<void(Ref<Object>, Ref<AssetBundle>)>;
    using InstanceLoaded = Callback<void(Handle<SceneObject>)>;
    using CreateListener = Callback<void(std::string, Handle<SceneObject>)>;

    /// What the resource path of a template object ends with.
    static constexpr std::string_view templateExtension = ".prefab";

    /// How a loaded `T` is held.
    template <class T>
    using Loaded = std::conditional_t<SceneOwned<T>, Handle<T>, Ref<T>>;

    static Ref<ResourceHelper> GetInstance();

    /// Reads the resource map and the manifest, again after a hot update. When that fails it
    /// throws, and the earlier ones stay.
    bool Setup();
    bool UseReleaseResource() const;

    template <class T>
    Loaded<T> Load(const std::string& path, const Owner& owner = nullptr) {
        return LoadOfType(path, TypeOf<T>(), owner).template As<T>();
    }

    /// An asset of that name anywhere in the resource's bundle.
    template <class T>
    Loaded<T> LoadSubAsset(const std::string& path, const std::string& subAssetName,
                           const Owner& owner = nullptr) {
        return LoadSubAssetOfType(path, subAssetName, TypeOf<T>(), owner).template As<T>();
    }

    /// Every `T` in the resource's bundle.
    template <class T>
    std::vector<Loaded<T>> LoadAllAssets(const std::string& path, const Owner& owner = nullptr) {
        std::vector<Loaded<T>> assets;
        for (const Ref<Object>& asset : LoadAllOfType(path, TypeOf<T>(), owner)) {
            assets.push_back(asset.As<T>());
        }
        return assets;
    }

    /// The template itself.
    Handle<SceneObject> LoadPrefab(const std::string& path, const Owner& owner = nullptr);

    /// A new instance. Without an owner it gets a `ResourceNode` of its own.
    Handle<SceneObject> LoadGameObject(const std::string& path, const Owner& owner = nullptr);
    Handle<SceneObject> LoadGameObject(const std::string& path, Vector3 position,
                                       Quaternion rotation, const Owner& owner = nullptr);

    /// From its group's atlas (`AtlasRule`) when that loads.
    Ref<Sprite> LoadSprite(const std::string& path, const Owner& owner = nullptr);
    Ref<Texture> LoadTexture(const std::string& path, const Owner& owner = nullptr);
    Ref<Material> LoadMaterial(const std::string& path);
    Ref<Shader> LoadShader(const std::string& path);
    Ref<AnimationClip> LoadAnimationClip(const std::string& path);

    /// The "key:value" lines of a text; what follows its last line break is no line. A line without
    /// a colon is skipped, and of two with the same key the first holds.
    Ref<Dictionary<std::string, std::string>> LoadTextAssetToDic(const std::string& path);

    /// The bundle that holds a scene.
    Ref<AssetBundle> LoadLevelAssetBundle(const std::string& path);

    /// Calls `loaded(Loaded<T>, Ref<AssetBundle>)`, before it returns when the bundle is cached.
    template <class T, class Function>
    void LoadAsync(const std::string& path, Function loaded) {
        LoadOfTypeAsync(path, TypeOf<T>(),
                        [loaded](const Ref<Object>& asset, const Ref<AssetBundle>& bundle) {
                            loaded(Loaded<T>(asset.As<T>()), bundle);
                        });
    }
    void LoadAudioClipAsync(const std::string& path, Callback<void(Ref<AudioClip>)> loaded);
    void LoadLevelAssetBundleAsync(const std::string& path, BundleLoader::Loaded loaded);

    /// These three always call back in a later frame; the instance is empty when the resource is
    /// no template.
    void LoadObjectAsync(const std::string& path, ObjectLoaded loaded);
    void LoadGameObjectAsync(const std::string& path, bool addResNode, InstanceLoaded loaded);
    /// As above; `failed` runs when the resource is not in the map, or its bundle or its asset
    /// does not load.
    void LoadGameObjectAsync(const std::string& path, bool addResNode, InstanceLoaded loaded,
                             const Action& failed);
    void LoadGameObjectAsync(const std::string& path, Vector3 position, Quaternion rotation,
                             bool addResNode, InstanceLoaded loaded);

    /// Once a frame: starts the file reads that wait for a slot.
    void Update();
    /// No load that still waits for a bundle will call back.
    void KillAllRequest();

    /// Listeners hear of each synchronous `LoadGameObject`, while dynamic sort order is on.
    void RegistCreateGameObjectListener(const CreateListener& listener);
    void UnRegistCreateGameObjectListener(const CreateListener& listener);

    std::optional<std::string> ResPathToABName(const std::optional<std::string>& path) const;
    void RemoveRefWithResPath(const std::string& path);

    /// Whether the files of its bundles are there; outside release-resource mode, whether the
    /// project has the file.
    bool IsValidResource(const std::string& path) const;
    bool CheckFilesExist(const std::string& bundleName,
                         const std::vector<std::string>& depenNames) const;

private:
    using ResourceInfo = ResourceMap::ResourceInfo;

    /// A resource whose bundle carries a new reference.
    struct Opened {
        Ref<AssetBundle> bundle;
        std::string assetName;
    };

    const ResourceInfo* FindInMap(const std::string& path) const;
    const ResourceInfo* FindLoadable(const std::string& path) const;
    std::optional<Opened> Open(const std::string& path);
    void OpenAsync(const std::string& path, Callback<void(Opened)> opened, const Action& failed);

    Ref<Object> LoadOfType(const std::string& path, const Type& type, const Owner& owner);
    Ref<Object> LoadSubAssetOfType(const std::string& path, const std::string& name,
                                   const Type& type, const Owner& owner);
    Assets LoadAllOfType(const std::string& path, const Type& type, const Owner& owner);
    Handle<SceneObject> LoadInstance(const std::string& path, const Placement& where,
                                     const Owner& owner);

    void LoadOfTypeAsync(const std::string& path, const Type& type, ObjectLoaded loaded);
    void LoadObjectOrFail(const std::string& path, ObjectLoaded loaded, const Action& failed);
    void LoadInstanceAsync(const std::string& path, const Placement& where, bool addResNode,
                           InstanceLoaded loaded, const Action& failed);
    static void HandOver(const Opened& resource, const Ref<Object>& asset,
                         const ObjectLoaded& loaded, const Action& failed);

    ResourceMap resourceMap;
    Ref<BundleLoader> bundles = MakeRef<BundleLoader>();
    CreateListener createListeners;
};
