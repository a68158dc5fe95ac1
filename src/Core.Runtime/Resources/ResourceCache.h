#pragma once

#include "Engine/Base/Collections.h"
#include "Engine/Content/AssetBundle.h"

#include <optional>

/// Counts the references on every bundle that the loaders have opened. A bundle is unloaded with
/// its last reference, and then gives back the one that it holds on each dependency. Main thread.
class ResourceCache final : public RefCounted {
public:
    struct BundleCache;
    using Entries = std::vector<Ref<BundleCache>>;

    struct BundleCache final : RefCounted {
        Ref<AssetBundle> assetBundle;
        /// 0 once the entry has left the cache.
        int refCount = 0;
        /// Unset while the bundle is cached only for the sake of others, or is still waiting for
        /// its dependencies.
        std::optional<Entries> depenList;
    };

    /// Both are empty unless the bundle is cached.
    static Ref<BundleCache> Find(const std::string& bundleName);
    static Ref<AssetBundle> GetBundle(const std::string& bundleName);

    /// One more reference. A pinned bundle enters the cache with its pin's reference too.
    static Ref<BundleCache> AddBundelRef(const Ref<AssetBundle>& assetBundle);

    /// One more reference; and the entry takes over the caller's reference on each of `depenList`,
    /// in place of the dependencies that it held.
    static Ref<BundleCache> AddBundelDepenRef(const Ref<AssetBundle>& assetBundle,
                                              std::optional<Entries> depenList);

    /// Both do nothing for a bundle that is not cached.
    static void RemoveBundelRef(const std::string& bundleName, int count = 1);
    static void RemoveBundelRef(Ref<BundleCache> entry, int count = 1);

    /// One reference on each.
    static void GiveBack(const Entries& entries);

    static int GetCacheCount();
    static std::string DumpCacheInfo();
    /// The cache itself, not a copy.
    static Ref<Dictionary<std::string, Ref<BundleCache>>> GetDict();

    /// Pins the bundle of a resource: while it is cached it carries one extra reference, however
    /// many pins name it.
    static void AddGlobalCache(const std::string& groupName, const std::string& resPath);
    /// Unpins the group's bundles, also for other groups that list them.
    static void RemoveGlobalCache(const std::string& groupName);
};
