/*
 * Answers questions about bundles from a map, filled as an authored field, of each bundle's name
 * to the names it needs.
 */
#include "Engine/Content/AssetBundleManifest.h"

#include "Engine/Base/FieldTable.h"

inline namespace Engine {

DEFINE_TYPE(AssetBundleManifest) {
    table.Field<&AssetBundleManifest::dependencies>("dependencies");
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
    std::vector<std::string> names;
    for (const auto& [name, needed] : dependencies) {
        names.push_back(name);
    }
    return names;
}

// Returns the stored list as it is; no dependencies are followed here, so indirect ones must be in
// the data.
std::vector<std::string>
AssetBundleManifest::GetAllDependencies(const std::string& bundleName) const {
    const auto found = dependencies.find(bundleName);
    return found == dependencies.end() ? std::vector<std::string>() : found->second;
}

} // namespace Engine
