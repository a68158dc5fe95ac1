/*
 * Builds the lookup from resource path to bundle, and from bundle to dependencies, out of the map
 * document and the bundle manifest. `Read` fills a local map and returns it only when both sources
 * have been read, so a failure never exposes a half-filled one. The lookups afterwards change
 * nothing.
 */
#include "Core.Runtime/Resources/ResourceMap.h"

#include "Core.Runtime/Resources/PathUtils.h"
#include "Engine/Base/FieldTable.h"
#include "Engine/Content/AssetBundle.h"
#include "Engine/Content/AssetBundleManifest.h"
#include "Engine/Content/ContentDocument.h"
#include "Engine/Content/Packing/AssetPacker.h"
#include "Engine/Os/Files.h"

namespace {

struct MapFile {
    struct Resource {
        static void Describe(FieldTable<Resource>& table) {
            table.Field<&Resource::name>("resourceName")
                .Field<&Resource::path>("resourcePath")
                .Field<&Resource::bundle>("assetBundleName");
        }

        // `ReadEntries` unpacks these members by position, so their order matters: swapping two of
        // them would compile and mix up the values.
        std::string name;
        std::string path;
        std::string bundle;
    };

    struct Dependence {
        static void Describe(FieldTable<Dependence>& table) {
            // This key has a small "b" in "bundle", unlike "assetBundleName" above; each must stay
            // as the document spells it.
            table.Field<&Dependence::bundle>("assetbundleName")
                .Field<&Dependence::needed>("depenAssetsList");
        }

        std::string bundle;
        std::vector<std::string> needed;
    };

    static void Describe(FieldTable<MapFile>& table) {
        table.Field<&MapFile::resources>("infoList").Field<&MapFile::dependences>("depenInfoList");
    }

    std::vector<Resource> resources;
    std::vector<Dependence> dependences;
};

// Throws on a repeated key, where a bare `emplace` would quietly keep the first value.
template <class Map>
void AddOnce(Map& map, const std::string& key, typename Map::mapped_type value) {
    if (!map.emplace(key, std::move(value)).second) {
        throw std::runtime_error("'" + key + "' is listed twice");
    }
}

Ref<AssetBundleManifest> ReadManifest() {
    const std::string path = PathUtils::GetAssetBundlePath(AssetBundleManifest::fileName);
    Ref<Object> manifest;
    if (const Ref<AssetBundle> bundle = AssetBundle::LoadFromFile(path)) {
        manifest = bundle->LoadAsset(AssetBundleManifest::assetName, TypeOf<AssetBundleManifest>());
        // Closes the bundle but leaves the manifest that was loaded from it usable; `true` would
        // destroy it.
        bundle->Unload(false);
    }
    if (!manifest) {
        throw std::runtime_error("Cannot load the bundle manifest " + path);
    }
    return manifest.As<AssetBundleManifest>();
}

} // namespace

ResourceMap ResourceMap::Read() {
    ResourceMap map;
    const std::string path = PathUtils::GetAssetBundlePath(AssetPacker::resourceMapName);
    const std::string text = Files::Read(path);
    NamingFile(path, [&] { map.ReadEntries(text); });
    map.manifest = ReadManifest();
    return map;
}

void ResourceMap::ReadEntries(std::string_view text) {
    MapFile file;
    Fields::Read(file, ContentDocument(text).GetRoot());
    resources.reserve(file.resources.size());
    for (auto& [name, path, bundle] : file.resources) {
        AddOnce(resources, path, {std::move(name), std::move(bundle)});
    }
    // "a" needing "a" and "b" is stored as needing "b".
    for (auto& [bundle, needed] : file.dependences) {
        // A bundle that held itself could never be unloaded.
        std::erase(needed, bundle);
        AddOnce(listedDependencies, bundle, std::move(needed));
    }
}

const ResourceMap::ResourceInfo* ResourceMap::Find(const std::string& resourcePath) const {
    const auto found = resources.find(resourcePath);
    return found == resources.end() ? nullptr : &found->second;
}

// A listed bundle with an empty list has no dependencies; the manifest is asked only about bundles
// that are not listed.
std::vector<std::string> ResourceMap::GetDependencies(const std::string& bundleName) const {
    const auto listed = listedDependencies.find(bundleName);
    return listed == listedDependencies.end() ? GetManifestDependencies(bundleName)
                                              : listed->second;
}

// Needs a map that came from `Read`, since a default-constructed one has no manifest.
std::vector<std::string> ResourceMap::GetManifestDependencies(const std::string& bundleName) const {
    return manifest->GetAllDependencies(bundleName);
}
