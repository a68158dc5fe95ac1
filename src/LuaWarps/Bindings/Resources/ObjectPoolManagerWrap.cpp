#include "Core.Runtime/Resources/ObjectPoolManager.h"
#include "LuaWarps/Bindings/Resources/ResourceWraps.h"

void ObjectPoolManagerWrap::Register(Module& module) {
    using Manager = ObjectPoolManager;
    using Item = Manager::Item;
    using std::string;
    module.Class<ObjectPoolManager>("ObjectPoolManager")
        .Function<&ObjectPoolManager::GetInstance>("GetInstance")
        .Function("CreatePool",
                  [](Manager& self, string name, Handle<SceneObject> prefab) {
                      return self.CreatePool(name, prefab);
                  })
        .Function("CreatePool",
                  [](Manager& self, string name, Handle<SceneObject> prefab,
                     Handle<Transform> root) { return self.CreatePool(name, prefab, root); })
        .Function("CreatePool",
                  [](Manager& self, string name, string path, Handle<Transform> root) {
                      return self.CreatePool(name, path, root);
                  })
        .Function<&ObjectPoolManager::CreatePoolAsync>("CreatePoolAsync")
        .Function<&ObjectPoolManager::DestroyPool>("DestroyPool", Defaults(true))
        .Function<&ObjectPoolManager::GetPool>("GetPool")
        .Function<&ObjectPoolManager::Get>("Get")
        .Function("Release", [](Manager& self, Item item) { self.Release(item); })
        .Function("Release", [](Manager& self, std::vector<Item> items) { self.Release(items); })
        .Function("Release",
                  [](Manager& self, string name, Item item) { self.Release(name, item); })
        .Constructor<>();
}
