/*
 * Keeps a table of object pools by name and passes requests on to them. The CreatePool forms end
 * in the one that takes a template and a root; those given a path load the template through
 * ResourceHelper first. Get and Release look the pool up by name on each call, so they follow a
 * pool that has been replaced or removed in between.
 */
#include "Core.Runtime/Resources/ObjectPoolManager.h"

#include "Core.Runtime/Resources/ResourceHelper.h"
#include "Engine/Base/Log.h"

Ref<ObjectPoolManager> ObjectPoolManager::GetInstance() {
    // The reference is allocated and never freed, so the manager is not destroyed at program exit,
    // when other static objects may already be gone.
    static const auto& instance = *new Ref(MakeRef<ObjectPoolManager>());
    return instance;
}

Handle<Transform> ObjectPoolManager::GetPoolRootObject() {
    // The root can disappear when a pool that parks under it is destroyed together with its root.
    // The next call then makes a new one, but pools made earlier keep their old handle.
    if (!poolRootObject) {
        poolRootObject = SceneObject::Create("ObjectPool", Scene::Persistent());
    }
    return poolRootObject->GetTransform();
}

Ref<GameObjectPool> ObjectPoolManager::CreatePool(const std::string& name,
                                                  Handle<SceneObject> prefab) {
    return CreatePool(name, prefab, GetPoolRootObject());
}

Ref<GameObjectPool> ObjectPoolManager::CreatePool(const std::string& name,
                                                  Handle<SceneObject> prefab,
                                                  Handle<Transform> root) {
    // Callers that still hold the replaced pool can go on using it, but this manager no longer
    // reaches it.
    return pools[name] = MakeRef<GameObjectPool>(name, prefab, root);
}

Ref<GameObjectPool> ObjectPoolManager::CreatePool(const std::string& name, const std::string& path,
                                                  Handle<Transform> root) {
    return CreatePool(name, ResourceHelper::GetInstance()->LoadPrefab(path), root);
}

void ObjectPoolManager::CreatePoolAsync(const std::string& name, const std::string& path,
                                        Handle<Transform> root,
                                        Callback<void(Ref<GameObjectPool>)> created) {
    // The callback holds this reference, so the manager outlives the load.
    const Ref<ObjectPoolManager> self(this);
    ResourceHelper::GetInstance()->LoadAsync<SceneObject>(
        path, [=](const Handle<SceneObject>& prefab, auto&) {
            created(self->CreatePool(name, prefab, root));
        });
}

void ObjectPoolManager::DestroyPool(const std::string& name, bool destroyRoot) {
    // The pool leaves the table before its objects are destroyed, so its name is already free by
    // then. An unknown name does nothing.
    if (const auto pool = pools.extract(name)) {
        pool.mapped()->Destroy(destroyRoot);
    }
}

Ref<GameObjectPool> ObjectPoolManager::GetPool(const std::string& name) const {
    const auto found = pools.find(name);
    return found == pools.end() ? nullptr : found->second;
}

ObjectPoolManager::Item ObjectPoolManager::Get(const std::string& name) {
    const Ref<GameObjectPool> pool = GetPool(name);
    if (!pool) {
        Log::Error("Invalid pool name specified: {}", name);
        return nullptr;
    }
    const Item item = pool->NextAvailableObject();
    // Several causes end here: the limit is reached, the template is missing or gone, or the
    // object of the last parked item has been destroyed.
    if (!item) {
        Log::Warning("No object available in pool. Consider setting fixedSize to false.: {}", name);
    }
    return item;
}

void ObjectPoolManager::Release(const std::string& name, const Item& item) {
    if (const Ref<GameObjectPool> pool = GetPool(name)) {
        pool->AddObjectToPool(item);
    } else {
        Log::Warning("No pool available with name: {}", name);
    }
}

void ObjectPoolManager::Release(const Item& item) {
    // An item carries the name of its pool and no pointer to it, so it goes to whichever pool has
    // that name now.
    Release(item->poolName.value_or(""), item);
}

void ObjectPoolManager::Release(const std::vector<Item>& items) {
    // The pool is looked up for each item, so one list may mix items of several pools.
    for (const Item& item : items) {
        Release(item);
    }
}
