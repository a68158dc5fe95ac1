#pragma once

#include "Engine/Base/Ref.h"

#include <string>
#include <unordered_map>
#include <vector>

inline namespace Engine {
class AssetBundleManifest;
}

/// Which bundle holds each resource, and which others each bundle needs.
class ResourceMap {
public:
    struct ResourceInfo {
        /// The asset's name inside its bundle.
        std::string resourceName;
        std::string assetBundleName;
    };

    /// Reads the map and the manifest in the asset-bundle root. Throws when either is missing or
    /// damaged.
    static ResourceMap Read();

    /// Null when the path, matched exactly, is not in the map.
    const ResourceInfo* Find(const std::string& resourcePath) const;

    /// The map's own list for the bundle when it has one, otherwise the manifest's.
    std::vector<std::string> GetDependencies(const std::string& bundleName) const;
    std::vector<std::string> GetManifestDependencies(const std::string& bundleName) const;

private:
    void ReadEntries(std::string_view text);

    std::unordered_map<std::string, ResourceInfo> resources;
    std::unordered_map<std::string, std::vector<std::string>> listedDependencies;
    Ref<AssetBundleManifest> manifest;
};
