#pragma once

#include "Engine/Base/Asset.h"
#include "Engine/Content/AssetSource.h"
#include "Engine/Content/BundleFile.h"
#include "Engine/Scene/AsyncOperation.h"

inline namespace Engine {

class AssetBundleCreateRequest;
class AssetBundleRequest;

/// An opened bundle: it stays loaded, whoever holds it, until `Unload`. Its assets are made when
/// they are first asked for, and are the same objects from then on; a reference into a bundle that
/// is not loaded at that moment stays empty. Main thread.
///
/// What is damaged is logged as an error, and the result is empty.
class AssetBundle final : public Asset, private AssetSource {
    DECLARE_TYPE(AssetBundle, Asset)

public:
    /// Empty also when there is no such file, or when a bundle of its name is loaded already.
    static Ref<AssetBundle> LoadFromFile(const std::string& path);
    /// Reads and unpacks the file on a worker.
    static Ref<AssetBundleCreateRequest> LoadFromFileAsync(const std::string& path);

    /// Oldest first.
    static const std::vector<Ref<AssetBundle>>& GetAllLoaded();

    /// Resolves references against all the loaded bundles.
    static ReferenceResolver& GetResolver();

    /// Use `LoadFromFile`.
    explicit AssetBundle(BundleFile file);

    /// Throws: the name is what identifies a bundle.
    void SetName(std::string name) override;

    /// The project paths of its assets and scenes.
    std::vector<std::string> GetAllAssetNames() const;

    /// The bytes of one of its files.
    std::optional<std::string_view> FindFile(const std::string& path) override;

    /// `name` is a project path, or a file's name without its extension.
    Ref<Object> LoadAsset(const std::string& name, const Type& type);
    /// Makes the asset early in the next frame.
    Ref<AssetBundleRequest> LoadAssetAsync(const std::string& name, const Type& type);
    Assets LoadAllAssets(const Type& type);

    /// Ends the bundle. An asset that is still held stays valid. With `unloadAllLoadedObjects` its
    /// templates are destroyed, and the scripts hold its assets no longer: one that nothing else
    /// uses ends at once, one still in use stays valid for the scripts too until its last user lets
    /// go of it.
    void Unload(bool unloadAllLoadedObjects);

private:
    class LoadedBundles;

    static Ref<AssetBundle> Open(std::optional<BundleFile> file);

    void TearDown() override { Unload(true); }
    AssetSource* FindHolder(const std::string& path) override;
    std::vector<std::string> FindPaths(const std::string& name) const;

    std::map<std::string, std::string> files;
};

class AssetBundleCreateRequest final : public AsyncOperation {
public:
    /// Empty until done, and for the reasons of `AssetBundle::LoadFromFile`.
    const Ref<AssetBundle>& GetAssetBundle() const { return bundle; }

private:
    friend class AssetBundle;

    Ref<AssetBundle> bundle;
};

class AssetBundleRequest final : public AsyncOperation {
public:
    /// Empty until done, and when there is no such asset.
    const Ref<Object>& GetAsset() const { return asset; }

private:
    friend class AssetBundle;

    Ref<Object> asset;
};

} // namespace Engine
