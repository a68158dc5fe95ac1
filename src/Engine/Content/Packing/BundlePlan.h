#pragma once

#include <map>
#include <set>
#include <string>

inline namespace Engine {

/// Decides which bundle each asset goes into: one per folder, except that folders which need each
/// other share one. Bundles that held each other could never be unloaded.
class BundlePlan {
public:
    using Names = std::set<std::string>;
    using Needs = std::map<std::string, Names>;

    /// `folderNeeds` has an entry for every folder, with the folders that its assets refer to.
    explicit BundlePlan(const Needs& folderNeeds);

    const std::string& GetBundleOf(std::string_view assetPath) const;

    /// Every bundle, with all that it needs directly or indirectly.
    const Needs& GetDependencies() const { return dependencies; }

private:
    std::map<std::string, std::string> bundleOfFolder;
    Needs dependencies;
};

} // namespace Engine
