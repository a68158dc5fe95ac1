/*
 * Groups folders into bundles by following their needs to the end. The constructor names a bundle
 * after each folder, collects everything each one reaches, and merges those that reach each other.
 * It then stores each folder's bundle and that bundle's dependencies, which the getters serve.
 */
#include "Engine/Content/Packing/BundlePlan.h"

#include "Engine/Base/Strings.h"
#include "Engine/Content/AssetPath.h"

#include <algorithm>
#include <vector>

inline namespace Engine {

namespace {

/// The ending keeps a bundle's file apart from the folder of the bundles below it.
std::string NameAfter(std::string_view folder) {
    return Strings::ToLower(folder) + ".bundle";
}

/// Includes `start` itself.
BundlePlan::Names Reach(const BundlePlan::Needs& needs, const std::string& start) {
    BundlePlan::Names reached = {start};
    // A name is queued only when it is new, so cycles end; each needed name must have its own
    // entry, or `at` throws.
    for (std::vector<std::string> open = {start}; !open.empty();) {
        const BundlePlan::Names& next = needs.at(open.back());
        open.pop_back();
        for (const std::string& name : next) {
            if (reached.insert(name).second) {
                open.push_back(name);
            }
        }
    }
    return reached;
}

} // namespace

BundlePlan::BundlePlan(const Needs& folderNeeds) {
    Needs direct;
    for (const auto& [folder, needed] : folderNeeds) {
        // Folders that differ only in case get one name here, and their needs are merged.
        Names& names = direct[NameAfter(folder)];
        std::ranges::transform(needed, std::inserter(names, names.end()), NameAfter);
    }
    Needs reach;
    for (const auto& [name, needed] : direct) {
        reach[name] = Reach(direct, name);
    }
    // Of those that reach each other, the first in the alphabet names the bundle.
    const auto getShared = [&](const std::string& name) {
        // If a needs b, and b needs a and c, then a and b both yield a.bundle, while c keeps its
        // own. The search always succeeds, because each name reaches itself.
        return *std::ranges::find_if(reach.at(name), [&](const std::string& other) {
            return reach.at(other).contains(name);
        });
    };
    for (const auto& [folder, needed] : folderNeeds) {
        const std::string& bundle = bundleOfFolder[folder] = getShared(NameAfter(folder));
        Names& names = dependencies[bundle];
        std::ranges::transform(reach.at(bundle), std::inserter(names, names.end()), getShared);
        // The members of a cycle all map to this very bundle, which must not depend on itself.
        names.erase(bundle);
    }
}

const std::string& BundlePlan::GetBundleOf(std::string_view assetPath) const {
    return bundleOfFolder.at(std::string(AssetPath::GetFolder(assetPath)));
}

} // namespace Engine
