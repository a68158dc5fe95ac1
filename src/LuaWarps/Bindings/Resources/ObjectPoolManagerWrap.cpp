#include "Core.Runtime/Resources/ObjectPoolManager.h"
#include "LuaWarps/Bindings/Resources/ResourceWraps.h"

void ObjectPoolManagerWrap::Register(Module& module) {
    using Manager = ObjectPoolManager;
    using Item = Manager::Item;
    using std::string;
    module.Class<ObjectPoolManager>("ObjectPoolManager")
        .Function<&ObjectPoolManager::GetInstance>("GetInstance")
        .Function("CreatePool", Params("name", "prefab"),
                  [](Manager& self, string name, Handle<SceneObject> prefab) {
                      return self.CreatePool(name, prefab);
                  })
        .Function("CreatePool", Params("name", "prefab", "root"),
                  [](Manager& self, string name, Handle<SceneObject> prefab,
                     Handle<Transform> root) { return self.CreatePool(name, prefab, root); })
        .Function("CreatePool", Params("name", "path", "root"),
                  [](Manager& self, string name, string path, Handle<Transform> root) {
                      return self.CreatePool(name, path, root);
                  })
        .Function<&ObjectPoolManager::CreatePoolAsync>(
            "CreatePoolAsync", Params("poolName", "path", "root", "callback"))
        .Function<&ObjectPoolManager::DestroyPool>("DestroyPool", Params("poolName", "destroyRoot"),
                                                   Defaults(true))
        .Function<&ObjectPoolManager::GetPool>("GetPool", Params("poolName"))
        .Function<&ObjectPoolManager::Get>("Get", Params("poolName"))
        .Function("Release", Params("item"), [](Manager& self, Item item) { self.Release(item); })
        .Function("Release", Params("items"),
                  [](Manager& self, std::vector<Item> items) { self.Release(items); })
        .Function("Release", Params("poolName", "poolGO"),
                  [](Manager& self, string name, Item item) { self.Release(name, item); })
        .Constructor<>();
}
