/*
 * Counts the references on loaded bundles and unloads a bundle when its count reaches 0. An entry
 * also owns one reference on each dependency in its list, so the end of one bundle can end others
 * through GiveBack and RemoveBundelRef. Pinned names hold one extra reference, whether the bundle
 * is cached before or after the pin. All functions work on one shared State.
 */
#include "Core.Runtime/Resources/ResourceCache.h"

#include "Core.Runtime/Frame/GameClient.h"
#include "Core.Runtime/Resources/ResourceHelper.h"
#include "Engine/Base/Immortal.h"
#include "Engine/Base/Log.h"

#include <algorithm>
#include <limits>
#include <set>

namespace {

using BundleCache = ResourceCache::BundleCache;
using Cache = Dictionary<std::string, Ref<BundleCache>>;

struct State {
    /// Scripts can write to it, so a value may be empty.
    Ref<Cache> cache = MakeRef<Cache>();
    // A group may list a name more than once, but the pin set below holds it once, and a pinned
    // name is worth a single reference.
    std::map<std::string, std::vector<std::string>> pinGroups;
    std::set<std::string> pinned;
};

// The sum is formed in 64 bits and then clamped, so it cannot overflow. Taking 5 from a count of 3
// gives 0.
void ChangeCount(BundleCache& entry, std::int64_t change) {
    entry.refCount = static_cast<int>(
        std::clamp<std::int64_t>(entry.refCount + change, 0, std::numeric_limits<int>::max()));
}

} // namespace

Ref<BundleCache> ResourceCache::Find(const std::string& bundleName) {
    const auto& entries = Immortal<State>().cache->items;
    const auto found = entries.find(bundleName);
    // A script may have unloaded the bundle behind the cache's back.
    const bool usable =
        found != entries.end() && found->second && found->second->assetBundle->IsAlive();
    return usable ? found->second : nullptr;
}

Ref<AssetBundle> ResourceCache::GetBundle(const std::string& bundleName) {
    const Ref<BundleCache> entry = Find(bundleName);
    return entry ? entry->assetBundle : nullptr;
}

Ref<BundleCache> ResourceCache::AddBundelRef(const Ref<AssetBundle>& assetBundle) {
    auto& state = Immortal<State>();
    const std::string& name = assetBundle->GetName();
    Ref<BundleCache>& entry = state.cache->items[name];
    // An entry at 0 is finished and gets replaced, so that those who still hold the old one keep
    // seeing 0. A pinned name starts at 1, and its first user brings it to 2.
    if (!entry || entry->refCount == 0) {
        entry = MakeRef<BundleCache>();
        entry->refCount = state.pinned.contains(name) ? 1 : 0;
    }
    // If the bundle was unloaded from outside, the new one takes its place in the same entry, and
    // the references counted so far carry over to it.
    if (!entry->assetBundle || !entry->assetBundle->IsAlive()) {
        entry->assetBundle = assetBundle;
    }
    ChangeCount(*entry, 1);
    return entry;
}

Ref<BundleCache> ResourceCache::AddBundelDepenRef(const Ref<AssetBundle>& assetBundle,
                                                  std::optional<Entries> depenList) {
    if (!assetBundle) {
        Log::Error("BundleCache AddBundelDepenRef:null assetBundle");
        return nullptr;
    }
    const Ref<BundleCache> entry = AddBundelRef(assetBundle);
    // Without a list, the entry keeps the one it has. A new list replaces the old one, whose
    // references are given back only now, after the caller has taken the new ones. A dependency in
    // both lists goes 1, 2, 1 and is not unloaded in between.
    if (depenList) {
        GiveBack(std::exchange(entry->depenList, std::move(depenList)).value_or(Entries()));
    }
    return entry;
}

void ResourceCache::RemoveBundelRef(const std::string& bundleName, int count) {
    const auto& entries = Immortal<State>().cache->items;
    if (const auto found = entries.find(bundleName); found != entries.end()) {
        RemoveBundelRef(found->second, count);
    }
}

// The entry comes in by value because the cache's own reference is erased below, and the entry
// must live until its bundle is unloaded.
void ResourceCache::RemoveBundelRef(Ref<BundleCache> entry, int count) {
    // A count of 0 means that the entry is already being taken down. This also ends the recursion
    // when two bundles depend on each other.
    if (!entry || entry->refCount == 0) {
        return;
    }
    ChangeCount(*entry, -std::int64_t{count});
    if (entry->refCount == 0) {
        // The list is detached before its references are given back, so the entry no longer shows
        // dependencies that may be gone.
        GiveBack(std::exchange(entry->depenList, std::nullopt).value_or(Entries()));
        Immortal<State>().cache->items.erase(entry->assetBundle->GetName());
        entry->assetBundle->Unload(true);
    }
}

void ResourceCache::GiveBack(const Entries& entries) {
    for (const Ref<BundleCache>& entry : entries) {
        RemoveBundelRef(entry);
    }
}

int ResourceCache::GetCacheCount() {
    return static_cast<int>(GetDict()->items.size());
}

std::string ResourceCache::DumpCacheInfo() {
    std::string text;
    for (const auto& [name, entry] : Immortal<State>().cache->items) {
        text += fmt::format("RefCount:{}|| {}\n", entry->refCount, name);
    }
    return text;
}

Ref<Cache> ResourceCache::GetDict() {
    // This is the live cache and not a copy: what the receiver changes in it changes the cache.
    return Immortal<State>().cache;
}

void ResourceCache::AddGlobalCache(const std::string& groupName, const std::string& resPath) {
    if (!GameClient::UseReleaseResource()) {
        return;
    }
    const auto name = ResourceHelper::GetInstance()->ResPathToABName(resPath);
    if (!name) {
        return;
    }
    auto& state = Immortal<State>();
    state.pinGroups[groupName].push_back(*name);
    // The name is pinned even if its bundle is not cached yet; AddBundelRef then adds the pin's
    // reference on arrival. Only the first pin of a name raises the count of a cached bundle.
    if (const Ref<BundleCache> entry = Find(*name); state.pinned.insert(*name).second && entry) {
        ChangeCount(*entry, 1);
    }
}

void ResourceCache::RemoveGlobalCache(const std::string& groupName) {
    auto& state = Immortal<State>();
    if (const auto group = state.pinGroups.extract(groupName)) {
        for (const std::string& name : group.mapped()) {
            // The erase succeeds once per pinned name, so a name that the group lists twice gives
            // back just the one reference that its pin added.
            if (state.pinned.erase(name) > 0) {
                RemoveBundelRef(name);
            }
        }
    }
}
