/*
 * Loads bundles together with their dependencies and hands the references over to the cache. Load
 * does so in one call, while LoadAsync makes a Request that counts down the files still missing. A
 * file is taken from the cache, read in one of the limited slots, or queued until StartWaiting
 * finds room. Finish and Deliver pass an arrived file to the requests that joined it, and a
 * request calls back once nothing is missing.
 */
#include "Core.Runtime/Resources/BundleLoader.h"

#include "Core.Runtime/Resources/PathUtils.h"
#include "Engine/Base/Immortal.h"
#include "Engine/Base/Log.h"

#include <algorithm>

/// Collects a bundle and its dependencies, and holds a reference on each that has arrived.
class BundleLoader::Request final : public RefCounted {
public:
    // One list serves all loaders, which is why DropRequests on one of them ends the requests of
    // the others as well.
    static std::vector<Ref<Request>>& GetUnfinished() {
        return Immortal<std::vector<Ref<Request>>>();
    }

    // The count includes the main bundle, so a bundle with two dependencies starts at 3.
    Request(std::string mainName, std::size_t bundleCount, Loaded loaded)
        : mainName(std::move(mainName)), missing(bundleCount), loaded(std::move(loaded)) {
        GetUnfinished().emplace_back(this);
    }

    void Receive(const std::string& name, const Ref<AssetBundle>& bundle) {
        if (ended) {
            return;
        }
        // A failed file counts as arrived too; otherwise the request would wait for it forever.
        --missing;
        if (!bundle) {
            Log::Warning("Loaded an empty AssetBundle,Main assetbundle name:{}", mainName);
        } else if (name == mainName && !main) {
            main = ResourceCache::AddBundelRef(bundle);
        } else {
            dependencies.push_back(ResourceCache::AddBundelRef(bundle));
        }
    }

    // Called after each delivery, so it must do nothing while files are missing and must act only
    // once. The exchange runs only when nothing is missing, so an early call does not mark the
    // request as ended.
    void CompleteIfWhole() {
        if (missing > 0 || std::exchange(ended, true)) {
            return;
        }
        std::erase(GetUnfinished(), this);
        // While the other files were on their way, someone may have given back the main bundle's
        // references by name. At a count of 0 it has been unloaded and must not be handed out.
        const Ref<AssetBundle> bundle = main && main->refCount > 0 ? main->assetBundle : nullptr;
        // The caller's reference takes the place of the request's own.
        ResourceCache::AddBundelDepenRef(bundle, std::move(dependencies));
        // Only now may the request's own reference go. With no other users the count runs 1, 2, 1;
        // in the opposite order it would touch 0 and unload the bundle before the caller got it.
        ResourceCache::RemoveBundelRef(main);
        loaded(bundle);
    }

    // A read that is under way still holds this request and will deliver to it later; the ended
    // flag makes Receive ignore that. The caller takes the request off the unfinished list.
    void Drop() {
        ended = true;
        loaded = nullptr;
        ResourceCache::GiveBack(dependencies);
        ResourceCache::RemoveBundelRef(main);
    }

private:
    std::string mainName;
    std::size_t missing;
    Loaded loaded;
    Ref<ResourceCache::BundleCache> main;
    ResourceCache::Entries dependencies;
    bool ended = false;
};

namespace {

Ref<AssetBundle> FindOrOpen(const std::string& name) {
    const Ref<AssetBundle> cached = ResourceCache::GetBundle(name);
    return cached ? cached : AssetBundle::LoadFromFile(PathUtils::GetAssetBundlePath(name));
}

/// The engine gives nothing for a bundle that a synchronous load has opened in the meantime.
Ref<AssetBundle> RetryFromCache(const std::string& name) {
    const Ref<AssetBundle> cached = ResourceCache::GetBundle(name);
    if (cached) {
        Log::Warning("retry get bundle suc:{}", name);
    } else {
        Log::Warning("retry get bundle failed");
    }
    return cached;
}

} // namespace

Ref<AssetBundle> BundleLoader::TakeReady(const std::string& name) {
    // A list that is present but empty also means ready: the bundle simply has no dependencies. An
    // entry without a list was cached as a dependency, or its own load has not finished.
    const auto entry = ResourceCache::Find(name);
    return entry && entry->depenList ? ResourceCache::AddBundelRef(entry->assetBundle)->assetBundle
                                     : nullptr;
}

Ref<AssetBundle> BundleLoader::Load(const std::string& name, const Names& dependencies) {
    ResourceCache::Entries held;
    // The dependencies are opened and referenced before the main bundle. One that cannot be opened
    // is logged and left out, and the load goes on without it.
    for (const std::string& dependency : dependencies) {
        if (const Ref<AssetBundle> bundle = FindOrOpen(dependency)) {
            held.push_back(ResourceCache::AddBundelRef(bundle));
        } else {
            Log::Warning("LoadMainAssetBundle:asset name {} lost depen asset bundle {}", name,
                         dependency);
        }
    }
    const Ref<AssetBundle> bundle = FindOrOpen(name);
    ResourceCache::AddBundelDepenRef(bundle, std::move(held));
    return bundle;
}

void BundleLoader::LoadAsync(const std::string& name, const Names& dependencies, Loaded loaded) {
    Names files = dependencies;
    files.push_back(name);
    // The request must know the full number of files before the first one is received, or it could
    // count as whole too early.
    const auto request = MakeRef<Request>(name, files.size(), std::move(loaded));
    for (const std::string& file : files) {
        if (const Ref<AssetBundle> cached = ResourceCache::GetBundle(file)) {
            request->Receive(file, cached);
        } else if (inFlight.size() < maxConcurrent) {
            Start({file, {request}});
        } else {
            waiting.push_back({file, {request}});
        }
    }
    // Completes the request when every file came from the cache. Otherwise files are still missing
    // and the last Deliver completes it.
    request->CompleteIfWhole();
}

// Finish frees a slot but does not refill it, so queued files move on only when this is called.
void BundleLoader::StartWaiting() {
    while (inFlight.size() < maxConcurrent && !waiting.empty()) {
        FileLoad load = std::move(waiting.front());
        // The entry leaves the queue before Deliver, because a callback can queue new files or
        // clear the queue through DropRequests.
        waiting.pop_front();
        // Another load may have brought the file in since it was queued; then no slot is needed.
        if (const Ref<AssetBundle> cached = ResourceCache::GetBundle(load.name)) {
            Deliver(load, cached);
        } else {
            Start(std::move(load));
        }
    }
}

void BundleLoader::Start(FileLoad load) {
    // The same file can be asked for again before it is cached. The new requests join the running
    // read, so each file is in flight at most once and Finish can find it by name.
    if (const auto running = std::ranges::find(inFlight, load.name, &FileLoad::name);
        running != inFlight.end()) {
        std::ranges::move(load.requests, std::back_inserter(running->requests));
        return;
    }
    AssetBundle::LoadFromFileAsync(PathUtils::GetAssetBundlePath(load.name))
        ->OnCompleted({this, [this, name = load.name](const Ref<AsyncOperation>& read) {
                           Finish(name, read.As<AssetBundleCreateRequest>()->GetAssetBundle());
                       }});
    inFlight.push_back(std::move(load));
}

void BundleLoader::Finish(const std::string& name, Ref<AssetBundle> bundle) {
    // Free the slot first: a callback may load the same file again, or drop every request.
    const auto running = std::ranges::find(inFlight, name, &FileLoad::name);
    const FileLoad load = std::move(*running);
    inFlight.erase(running);

    bundle = bundle ? bundle : RetryFromCache(name);
    Deliver(load, bundle);
    // If every request for this file was dropped, none took a reference and the cache does not
    // hold the bundle, so nobody else would unload it. The objects are compared because the cache
    // may hold a different bundle under the same name.
    if (bundle && ResourceCache::GetBundle(bundle->GetName()) != bundle) {
        bundle->Unload(true);
    }
}

void BundleLoader::Deliver(const FileLoad& load, const Ref<AssetBundle>& bundle) {
    // All take their references before any calls back, so that no callback can unload the bundle
    // under those that follow.
    for (const Ref<Request>& request : load.requests) {
        request->Receive(load.name, bundle);
    }
    for (const Ref<Request>& request : load.requests) {
        Log::Guard([&] { request->CompleteIfWhole(); });
    }
}

// The reads in flight stay listed, since Finish looks them up when they end. The unfinished list
// is emptied before the first Drop, so the loop works on its own copy.
void BundleLoader::DropRequests() {
    waiting.clear();
    for (const Ref<Request>& request : std::exchange(Request::GetUnfinished(), {})) {
        request->Drop();
    }
}
