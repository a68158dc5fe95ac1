#include "Core.Runtime/Resources/ResourceCache.h"
#include "LuaWarps/Bindings/Resources/ResourceWraps.h"

void ResourceCacheWrap::Register(Module& module) {
    using Entry = Ref<ResourceCache::BundleCache>;
    module.Class<ResourceCache>("ResourceCache")
        .Function<&ResourceCache::GetBundle>("GetBundle", Params("bundleName"))
        .Function<&ResourceCache::AddBundelRef>("AddBundelRef", Params("assetBundle"))
        .Function("AddBundelDepenRef", Params("assetBundle", "depenList"),
                  [](Ref<AssetBundle> bundle, Ref<List<Entry>> list) {
                      return ResourceCache::AddBundelDepenRef(
                          bundle, list ? std::optional(list->items) : std::nullopt);
                  })
        .Function(
            "RemoveBundelRef", Params("name", "count"),
            [](std::string name, int count) { ResourceCache::RemoveBundelRef(name, count); },
            Defaults(1))
        .Function(
            "RemoveBundelRef", Params("count"),
            [](Entry entry, int count) { ResourceCache::RemoveBundelRef(entry, count); },
            Defaults(1))
        .Function<&ResourceCache::GetCacheCount>("GetCacheCount")
        .Function<&ResourceCache::DumpCacheInfo>("DumpCacheInfo")
        .Function<&ResourceCache::GetDict>("GetDict")
        .Function<&ResourceCache::AddGlobalCache>("AddGlobalCache", Params("groupName", "path"))
        .Function<&ResourceCache::RemoveGlobalCache>("RemoveGlobalCache", Params("groupName"))
        .Constructor<>();
}
