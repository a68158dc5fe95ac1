#include "Core.Runtime/Resources/ResourceCache.h"
#include "LuaWarps/Bindings/Resources/ResourceWraps.h"

void ResourceCacheWrap::Register(Module& module) {
    using Entry = Ref<ResourceCache::BundleCache>;
    module.Class<ResourceCache>("ResourceCache")
        .Function<&ResourceCache::GetBundle>("GetBundle")
        .Function<&ResourceCache::AddBundelRef>("AddBundelRef")
        .Function("AddBundelDepenRef",
                  [](Ref<AssetBundle> bundle, Ref<List<Entry>> list) {
                      return ResourceCache::AddBundelDepenRef(
                          bundle, list ? std::optional(list->items) : std::nullopt);
                  })
        .Function(
            "RemoveBundelRef",
            [](std::string name, int count) { ResourceCache::RemoveBundelRef(name, count); },
            Defaults(1))
        .Function(
            "RemoveBundelRef",
            [](Entry entry, int count) { ResourceCache::RemoveBundelRef(entry, count); },
            Defaults(1))
        .Function<&ResourceCache::GetCacheCount>("GetCacheCount")
        .Function<&ResourceCache::DumpCacheInfo>("DumpCacheInfo")
        .Function<&ResourceCache::GetDict>("GetDict")
        .Function<&ResourceCache::AddGlobalCache>("AddGlobalCache")
        .Function<&ResourceCache::RemoveGlobalCache>("RemoveGlobalCache")
        .Constructor<>();
}
