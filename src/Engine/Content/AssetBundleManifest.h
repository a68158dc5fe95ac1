#pragma once

#include "Engine/Base/Asset.h"

#include <map>
#include <vector>

inline namespace Engine {

/// Which bundles the packer made, and which others each needs.
class AssetBundleManifest final : public Asset {
    DECLARE_TYPE(AssetBundleManifest, Asset)

public:
    /// The file of the bundle that holds the manifest, and the manifest's name in it.
    static constexpr const char* fileName = "AssetBundle";
    static constexpr const char* assetName = "AssetBundleManifest";

    std::vector<std::string> GetAllAssetBundles() const;

    /// Direct and indirect ones; none for an unknown bundle.
    std::vector<std::string> GetAllDependencies(const std::string& bundleName) const;

private:
    std::map<std::string, std::vector<std::string>> dependencies;
};

} // namespace Engine
