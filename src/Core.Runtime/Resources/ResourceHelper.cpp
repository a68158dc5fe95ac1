/*
 * Turns a resource path into a loaded asset: the map names the bundle, the cache or the loader
 * supplies it with one new reference, and the asset is read out of it. Synchronous loads go
 * through `Open` and asynchronous ones through `OpenAsync`; both leave the code that called them
 * one reference to account for. That reference is recorded on an owner, put on a new instance's
 * node, or left standing until it is given back by path or by name. Until `Setup` has read the
 * map, it is empty and each lookup in it fails.
 */
#include "Core.Runtime/Resources/ResourceHelper.h"

#include "Core.Runtime/Frame/GameClient.h"
#include "Core.Runtime/Frame/SchedulerService.h"
#include "Core.Runtime/Resources/AtlasRule.h"
#include "Core.Runtime/Resources/PathUtils.h"
#include "Core.Runtime/Resources/ResourceNode.h"
#include "Engine/Animation/AnimationClip.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Strings.h"
#include "Engine/Content/TextAsset.h"
#include "Engine/Os/Files.h"
#include "Engine/Os/Platform.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/SpriteAtlas.h"

#include <algorithm>

namespace {

// Hands the reference that `Open` took to the owner, which counts it under the bundle's name. No
// reference is added here, so call it once for each `Open`. Without an owner nothing is recorded
// and the reference stays on the bundle.
void RecordOn(const ResourceHelper::Owner& owner, const AssetBundle& bundle) {
    if (owner) {
        owner->AddAssetRef(bundle.GetName());
    }
}

/// Empty when the instance has destroyed itself on waking.
Handle<ResourceNode> AddNodeTo(const Handle<SceneObject>& instance) {
    return instance ? instance->AddComponent<ResourceNode>() : nullptr;
}

bool BundleFileExists(const std::string& bundleName) {
    return Files::Exists(PathUtils::GetAssetBundlePath(bundleName));
}

} // namespace

// The `Ref` is allocated and never freed, so the helper outlives static destruction and can still
// be reached while the process exits.
Ref<ResourceHelper> ResourceHelper::GetInstance() {
    static const auto& instance = *new Ref(MakeRef<ResourceHelper>());
    return instance;
}

bool ResourceHelper::Setup() {
    if (UseReleaseResource()) {
        // `Read` builds a complete new map before the assignment, so a throw leaves the present
        // one untouched. The assignment frees the entries of the old map, and with them each
        // `ResourceInfo` pointer that was found earlier.
        resourceMap = ResourceMap::Read();
        SchedulerService::AddUpdate({this, &ResourceHelper::Update});
    }
    return true;
}

bool ResourceHelper::UseReleaseResource() const {
    return GameClient::UseReleaseResource();
}

// The pointer leads into `resourceMap` and holds only until `Setup` replaces the map. Copy the
// names out before anything that finishes in a later frame.
const ResourceMap::ResourceInfo* ResourceHelper::FindInMap(const std::string& path) const {
    const ResourceInfo* const info = resourceMap.Find(path);
    if (!info) {
        Log::Warning("Can not find asset bundle path in resource map by path:{}", path);
    }
    return info;
}

// An empty path gives null without a warning, as does any path outside release-resource mode,
// where `Setup` reads no map. Only a path that is really looked up and not found is logged.
const ResourceMap::ResourceInfo* ResourceHelper::FindLoadable(const std::string& path) const {
    return path.empty() || !UseReleaseResource() ? nullptr : FindInMap(path);
}

std::optional<ResourceHelper::Opened> ResourceHelper::Open(const std::string& path) {
    const ResourceInfo* const info = FindLoadable(path);
    if (!info) {
        return std::nullopt;
    }
    const std::string& name = info->assetBundleName;
    // A bundle that is ready is taken as it is. The dependency list, which is a fresh copy on each
    // call, is put together only when the bundle has to be loaded.
    Ref<AssetBundle> bundle = BundleLoader::TakeReady(name);
    if (!bundle) {
        bundle = BundleLoader::Load(name, resourceMap.GetDependencies(name));
    }
    if (!bundle) {
        Log::Warning("Can not found assetbundle by name:{}", name);
        return std::nullopt;
    }
    return Opened{bundle, info->resourceName};
}

Ref<Object> ResourceHelper::LoadOfType(const std::string& path, const Type& type,
                                       const Owner& owner) {
    const auto resource = Open(path);
    const Ref<Object> asset =
        resource ? resource->bundle->LoadAsset(resource->assetName, type) : nullptr;
    if (asset) {
        RecordOn(owner, *resource->bundle);
    }
    return asset;
}

// The path only selects the bundle; its own asset name plays no part. `name` is first asked of the
// bundle directly. If that gives nothing, every asset of the type is loaded and the first whose
// object name equals `name` is taken, which costs far more in a large bundle.
Ref<Object> ResourceHelper::LoadSubAssetOfType(const std::string& path, const std::string& name,
                                               const Type& type, const Owner& owner) {
    const auto resource = Open(path);
    if (!resource) {
        return nullptr;
    }
    Ref<Object> asset = resource->bundle->LoadAsset(name, type);
    if (!asset) {
        const Assets all = resource->bundle->LoadAllAssets(type);
        const auto named = std::ranges::find(all, name, &Object::GetName);
        if (named == all.end()) {
            return nullptr;
        }
        asset = *named;
    }
    RecordOn(owner, *resource->bundle);
    return asset;
}

Assets ResourceHelper::LoadAllOfType(const std::string& path, const Type& type,
                                     const Owner& owner) {
    const auto resource = Open(path);
    if (!resource) {
        return {};
    }
    // The owner takes the reference before the assets are read, so it holds the bundle even when
    // none of them is of this type.
    RecordOn(owner, *resource->bundle);
    return resource->bundle->LoadAllAssets(type);
}

Handle<SceneObject> ResourceHelper::LoadPrefab(const std::string& path, const Owner& owner) {
    return Load<SceneObject>(path, owner);
}

Handle<SceneObject> ResourceHelper::LoadGameObject(const std::string& path, const Owner& owner) {
    return LoadInstance(path, {}, owner);
}

Handle<SceneObject> ResourceHelper::LoadGameObject(const std::string& path, Vector3 position,
                                                   Quaternion rotation, const Owner& owner) {
    return LoadInstance(path, {.position = position, .rotation = rotation}, owner);
}

Handle<SceneObject> ResourceHelper::LoadInstance(const std::string& path, const Placement& where,
                                                 const Owner& owner) {
    const auto resource = Open(path);
    const Ref<Object> asset =
        resource ? resource->bundle->LoadAsset(resource->assetName, TypeOf<SceneObject>())
                 : nullptr;
    if (!asset) {
        return nullptr;
    }
    const Handle<SceneObject> instance = Instantiate(asset.As<SceneObject>(), where);
    // An owner that has been destroyed counts as none, and the instance then gets a node of its
    // own. If the instance is gone as well, `Keep` receives an empty node and gives the reference
    // back at once. With a living owner the bundle stays for as long as the owner does, not the
    // instance.
    ResourceNode::Keep(owner ? owner : AddNodeTo(instance), *resource->bundle);
    // Listeners run last, when the reference is already settled, so one that destroys the instance
    // does not upset the count.
    if (instance && GameClient::DynamicSortOrder()) {
        createListeners(path, instance);
    }
    return instance;
}

Ref<Sprite> ResourceHelper::LoadSprite(const std::string& path, const Owner& owner) {
    // When a rule applies and its atlas loads, the reference is on the atlas's bundle, and the
    // sprite's own path is never opened. When the atlas does not load, the sprite is loaded from
    // its own path like any other asset.
    if (const auto rule = AtlasRule::Apply(path)) {
        if (const Ref<SpriteAtlas> atlas = Load<SpriteAtlas>(rule->atlasPath, owner)) {
            return atlas->GetSprite(rule->spriteName);
        }
    }
    return Load<Sprite>(path, owner);
}

Ref<Texture> ResourceHelper::LoadTexture(const std::string& path, const Owner& owner) {
    return Load<Texture>(path, owner);
}

Ref<Material> ResourceHelper::LoadMaterial(const std::string& path) {
    return Load<Material>(path);
}

Ref<AnimationClip> ResourceHelper::LoadAnimationClip(const std::string& path) {
    return Load<AnimationClip>(path);
}

Ref<Shader> ResourceHelper::LoadShader(const std::string& path) {
    return Load<Shader>(path);
}

Ref<Dictionary<std::string, std::string>>
ResourceHelper::LoadTextAssetToDic(const std::string& path) {
    const Ref<TextAsset> asset = Load<TextAsset>(path);
    if (!asset) {
        return nullptr;
    }
    // Splitting at "\r" leaves the "\n" of a Windows line break at the start of the next line, and
    // so in its key, where it is removed below. "a:1\r\nb:2\r\n" gives "a:1", "\nb:2" and "\n";
    // the last piece is dropped, and the table holds a=1 and b=2.
    const std::string& text = asset->GetText();
    std::vector<std::string> lines =
        Strings::Split(text, Strings::Contains(text, "\r") ? '\r' : '\n');
    lines.pop_back();
    const auto table = MakeRef<Dictionary<std::string, std::string>>();
    for (const std::string& line : lines) {
        // The value ends at a second colon: "k:x:y" stores "x" under "k".
        if (const auto parts = Strings::Split(line, ':'); parts.size() > 1) {
            table->items.emplace(Strings::Replace(parts[0], "\n", ""), parts[1]);
        }
    }
    return table;
}

Ref<AssetBundle> ResourceHelper::LoadLevelAssetBundle(const std::string& path) {
    const auto resource = Open(path);
    return resource ? resource->bundle : nullptr;
}

void ResourceHelper::OpenAsync(const std::string& path, Callback<void(Opened)> opened,
                               const Action& failed) {
    const ResourceInfo* const info = FindLoadable(path);
    if (!info) {
        failed();
        return;
    }
    // The names are copied because the callback can run frames later, when `Setup` may have
    // replaced the map that `info` points into.
    const std::string name = info->assetBundleName;
    const auto loaded = [name, assetName = info->resourceName, opened,
                         failed](Ref<AssetBundle> bundle) {
        if (bundle) {
            opened({bundle, assetName});
        } else {
            Log::Warning("Can not found assetbundle by name:<{}>", name);
            failed();
        }
    };
    // For a ready bundle `opened` runs before this method returns, so callers must have their
    // state in place before they call.
    if (const Ref<AssetBundle> ready = BundleLoader::TakeReady(name)) {
        loaded(ready);
    } else {
        bundles->LoadAsync(name, resourceMap.GetDependencies(name), loaded);
    }
}

void ResourceHelper::HandOver(const Opened& resource, const Ref<Object>& asset,
                              const ObjectLoaded& loaded, const Action& failed) {
    if (asset) {
        loaded(asset, resource.bundle);
    } else {
        Log::Warning("Can not load asset <{}> from asset bundle <{}>", resource.assetName,
                     resource.bundle->GetName());
        failed();
    }
}

// Only the bundle is awaited; the asset is then read synchronously inside the callback. `type` is
// captured by reference and must outlive the wait, which a temporary would not.
void ResourceHelper::LoadOfTypeAsync(const std::string& path, const Type& type,
                                     ObjectLoaded loaded) {
    OpenAsync(path,
              [&type, loaded](const Opened& resource) {
                  HandOver(resource, resource.bundle->LoadAsset(resource.assetName, type), loaded,
                           {});
              },
              {});
}

void ResourceHelper::LoadAudioClipAsync(const std::string& path,
                                        Callback<void(Ref<AudioClip>)> loaded) {
    LoadAsync<AudioClip>(path, [loaded](const Ref<AudioClip>& clip, auto&) { loaded(clip); });
}

void ResourceHelper::LoadLevelAssetBundleAsync(const std::string& path,
                                               BundleLoader::Loaded loaded) {
    OpenAsync(path, [loaded](const Opened& resource) { loaded(resource.bundle); }, {});
}

void ResourceHelper::LoadObjectAsync(const std::string& path, ObjectLoaded loaded) {
    LoadObjectOrFail(path, std::move(loaded), {});
}

// Waits twice, for the bundle and then for the asset. The inner callback holds a copy of
// `resource`, so the bundle object is still there when the read completes. The asset is requested
// as a plain `Object`, so callers that need a certain type must check it themselves.
void ResourceHelper::LoadObjectOrFail(const std::string& path, ObjectLoaded loaded,
                                      const Action& failed) {
    const auto opened = [loaded, failed](const Opened& resource) {
        resource.bundle->LoadAssetAsync(resource.assetName, TypeOf<Object>())
            ->OnCompleted([resource, loaded, failed](const Ref<AsyncOperation>& read) {
                HandOver(resource, read.As<AssetBundleRequest>()->GetAsset(), loaded, failed);
            });
    };
    OpenAsync(path, opened, failed);
}

void ResourceHelper::LoadGameObjectAsync(const std::string& path, bool addResNode,
                                         InstanceLoaded loaded) {
    LoadInstanceAsync(path, {}, addResNode, std::move(loaded), {});
}

void ResourceHelper::LoadGameObjectAsync(const std::string& path, bool addResNode,
                                         InstanceLoaded loaded, const Action& failed) {
    LoadInstanceAsync(path, {}, addResNode, std::move(loaded), failed);
}

void ResourceHelper::LoadGameObjectAsync(const std::string& path, Vector3 position,
                                         Quaternion rotation, bool addResNode,
                                         InstanceLoaded loaded) {
    LoadInstanceAsync(path, {.position = position, .rotation = rotation}, addResNode,
                      std::move(loaded), {});
}

// A resource that is no template still counts as loaded: `loaded` gets an empty instance and
// `failed` does not run. With `addResNode` the reference goes to a node on the new instance, or
// straight back if that instance is already gone. Without it, the reference is left for the caller
// to give back. Create listeners are not told.
void ResourceHelper::LoadInstanceAsync(const std::string& path, const Placement& where,
                                       bool addResNode, InstanceLoaded loaded,
                                       const Action& failed) {
    // Captures by value, since `where` and `loaded` are gone from the stack when the asset
    // arrives.
    const auto arrived = [=](const Ref<Object>& asset, const Ref<AssetBundle>& bundle) {
        const Handle<SceneObject> original = asset.As<SceneObject>();
        const Handle<SceneObject> instance = original ? Instantiate(original, where) : nullptr;
        if (original && addResNode) {
            ResourceNode::Keep(AddNodeTo(instance), *bundle);
        }
        loaded(instance);
    };
    LoadObjectOrFail(path, arrived, failed);
}

void ResourceHelper::Update() {
    bundles->StartWaiting();
}

void ResourceHelper::KillAllRequest() {
    if (UseReleaseResource()) {
        bundles->DropRequests();
    }
}

void ResourceHelper::RegistCreateGameObjectListener(const CreateListener& listener) {
    createListeners += listener;
}

void ResourceHelper::UnRegistCreateGameObjectListener(const CreateListener& listener) {
    createListeners -= listener;
}

// Looks in the map whatever the mode. With a map that was never read, each path gives a warning
// and an empty result; an empty `path` gives the same result silently.
std::optional<std::string>
ResourceHelper::ResPathToABName(const std::optional<std::string>& path) const {
    const ResourceInfo* const info = path ? FindInMap(*path) : nullptr;
    return info ? std::optional(info->assetBundleName) : std::nullopt;
}

// The counterpart of a load without an owner, and it gives back a single reference: a resource
// that was loaded twice needs two calls. Do not use it for a load that an owner recorded, because
// the owner gives that reference back itself.
void ResourceHelper::RemoveRefWithResPath(const std::string& path) {
    if (const ResourceInfo* const info = FindLoadable(path)) {
        ResourceCache::RemoveBundelRef(info->assetBundleName);
    }
}

bool ResourceHelper::IsValidResource(const std::string& path) const {
    if (!UseReleaseResource()) {
        return Files::Exists(Platform::Get().dataDirectory + "/" + path);
    }
    // Asks the map directly, so an unknown path is simply false and logs nothing. The dependencies
    // come from the manifest, even for a bundle with a list of its own in the map.
    const ResourceInfo* const info = resourceMap.Find(path);
    return info && CheckFilesExist(info->assetBundleName,
                                   resourceMap.GetManifestDependencies(info->assetBundleName));
}

// Stops at the first missing file. If the bundle itself is absent its dependencies are not looked
// at, and if two dependencies are absent only the first is logged.
bool ResourceHelper::CheckFilesExist(const std::string& bundleName,
                                     const std::vector<std::string>& depenNames) const {
    if (!BundleFileExists(bundleName)) {
        Log::Warning("Missing File:{}", bundleName);
        return false;
    }
    const auto missing = std::ranges::find_if_not(depenNames, BundleFileExists);
    if (missing != depenNames.end()) {
        Log::Warning("Missing Depen File:{}||{}", bundleName, *missing);
    }
    return missing == depenNames.end();
}
