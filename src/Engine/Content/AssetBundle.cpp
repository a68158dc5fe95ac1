/*
 * Opens bundle files, keeps the opened bundles in one shared list and makes assets from their
 * files on request. A file is read and parsed first, on a worker for the asynchronous form, and
 * `Open` then adds the bundle to the list. Paths are resolved in the bundle itself before the
 * others in the list. `Unload` takes a bundle off the list, drops its bytes and releases its
 * assets.
 */
#include "Engine/Content/AssetBundle.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Base/Immortal.h"
#include "Engine/Base/Log.h"
#include "Engine/Content/AssetPath.h"
#include "Engine/Content/ContentWorkers.h"
#include "Engine/Os/Files.h"
#include "Engine/Scene/Loop.h"

#include <algorithm>

inline namespace Engine {

namespace {

// A missing file gives an empty result silently, while one that cannot be read or parsed is logged
// too. It touches no shared bundle state, which lets a worker run it.
std::optional<BundleFile> ReadBundleFile(const std::string& path) {
    try {
        if (const auto bytes = Files::ReadIfExists(path)) {
            return BundleFile::Parse(*bytes);
        }
    } catch (const std::exception& error) {
        Log::Error("Cannot open the bundle {}: {}", path, error.what());
    }
    return std::nullopt;
}

} // namespace

// Lets the whole list act as one source. It has no files of its own and points to the bundle that
// has the path; with several, the one loaded first wins.
class AssetBundle::LoadedBundles final : public AssetSource {
public:
    std::optional<std::string_view> FindFile(const std::string&) override { return std::nullopt; }

    AssetSource* FindHolder(const std::string& path) override {
        for (const Ref<AssetBundle>& bundle : bundles) {
            if (bundle->files.contains(path)) {
                return bundle.Get();
            }
        }
        return nullptr;
    }

    std::vector<Ref<AssetBundle>> bundles;
};

DEFINE_TYPE(AssetBundle) {}

Ref<AssetBundle> AssetBundle::LoadFromFile(const std::string& path) {
    return Open(ReadBundleFile(path));
}

Ref<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(const std::string& path) {
    const auto request = MakeRef<AssetBundleCreateRequest>();
    GetContentWorkers().Run([request, path](std::stop_token) {
        // The capture is initialised while the worker builds the callback, so reading happens
        // there and just the body runs in the loop. `mutable` allows the parsed file to be moved
        // out.
        Loop::Post([request, file = ReadBundleFile(path)]() mutable {
            // Set before `Complete`, so the result is in place once the request is done. A failed
            // load completes too, with an empty bundle.
            request->bundle = Open(std::move(file));
            request->Complete();
        });
    });
    return request;
}

Ref<AssetBundle> AssetBundle::Open(std::optional<BundleFile> file) {
    auto& bundles = Immortal<LoadedBundles>().bundles;
    // The name comes from inside the file, so a duplicate shows up after parsing. Of two
    // overlapping loads of one bundle, the second to get here gives null.
    if (!file || std::ranges::count(bundles, file->name, &AssetBundle::GetName) > 0) {
        return nullptr;
    }
    return bundles.emplace_back(MakeRef<AssetBundle>(std::move(*file)));
}

const std::vector<Ref<AssetBundle>>& AssetBundle::GetAllLoaded() {
    return Immortal<LoadedBundles>().bundles;
}

ReferenceResolver& AssetBundle::GetResolver() {
    return Immortal<LoadedBundles>();
}

AssetBundle::AssetBundle(BundleFile file) : files(std::move(file.files)) {
    // The base's version is named because the override throws.
    Asset::SetName(std::move(file.name));
}

void AssetBundle::SetName(std::string) {
    throw std::logic_error("a bundle cannot be renamed");
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> paths;
    for (const auto& [path, bytes] : files) {
        if (AssetFormat::IsLoadable(path)) {
            paths.push_back(path);
        }
    }
    return paths;
}

// The view points into `files` and ends with `Unload`.
std::optional<std::string_view> AssetBundle::FindFile(const std::string& path) {
    const auto file = files.find(path);
    return file == files.end() ? std::nullopt : std::optional<std::string_view>(file->second);
}

AssetSource* AssetBundle::FindHolder(const std::string& path) {
    return files.contains(path) ? this : Immortal<LoadedBundles>().FindHolder(path);
}

std::vector<std::string> AssetBundle::FindPaths(const std::string& name) const {
    // An exact path beats names. Otherwise several files can share a name, and they are tried in
    // path order until one gives an asset.
    if (files.contains(name)) {
        return {name};
    }
    std::vector<std::string> paths;
    for (const auto& [path, bytes] : files) {
        if (AssetPath::GetName(path) == name) {
            paths.push_back(path);
        }
    }
    return paths;
}

Ref<Object> AssetBundle::LoadAsset(const std::string& name, const Type& type) {
    Ref<Object> asset;
    for (const std::string& path : FindPaths(name)) {
        Log::Guard([&] { asset = Load(path, type); });
        if (asset) {
            break;
        }
    }
    return asset;
}

Ref<AssetBundleRequest> AssetBundle::LoadAssetAsync(const std::string& name, const Type& type) {
    const auto request = MakeRef<AssetBundleRequest>();
    // `self` keeps the bundle object alive until the callback runs. If it was unloaded meanwhile,
    // `files` is empty and the request completes without an asset.
    Loop::Post([self = Ref<AssetBundle>(this), request, name, &type] {
        request->asset = self->LoadAsset(name, type);
        request->Complete();
    });
    return request;
}

Assets AssetBundle::LoadAllAssets(const Type& type) {
    Assets assets;
    for (const std::string& path : GetAllAssetNames()) {
        // Guarded per path, so the assets already collected are kept when one file fails.
        Log::Guard([&] { std::ranges::move(LoadAll(path, type), std::back_inserter(assets)); });
    }
    return assets;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (!IsAlive()) {
        return;
    }
    EndLife();
    // From here on the name can be loaded again, and references no longer resolve into this bundle
    // through the list.
    std::erase(Immortal<LoadedBundles>().bundles, this);
    files.clear();
    Release(unloadAllLoadedObjects);
}

} // namespace Engine
