#pragma once

#include "Core.Runtime/Resources/GameObjectPool.h"

/// Pools under names that the scripts choose. Main thread.
class ObjectPoolManager final : public RefCounted {
public:
    using Item = GameObjectPool::Item;

    static Ref<ObjectPoolManager> GetInstance();

    /// The root of the pools that were given none. It survives scene loads.
    Handle<Transform> GetPoolRootObject();

    /// A pool of the same name is replaced, not destroyed.
    Ref<GameObjectPool> CreatePool(const std::string& name, Handle<SceneObject> prefab);
    Ref<GameObjectPool> CreatePool(const std::string& name, Handle<SceneObject> prefab,
                                   Handle<Transform> root);

    /// The template's bundle stays loaded for good. When the load fails, the first form makes a
    /// pool that has nothing to give, and the second makes none and never calls back.
    Ref<GameObjectPool> CreatePool(const std::string& name, const std::string& path,
                                   Handle<Transform> root);
    void CreatePoolAsync(const std::string& name, const std::string& path, Handle<Transform> root,
                         Callback<void(Ref<GameObjectPool>)> created);

    void DestroyPool(const std::string& name, bool destroyRoot);
    Ref<GameObjectPool> GetPool(const std::string& name) const;

    Item Get(const std::string& name);

    void Release(const std::string& name, const Item& item);
    /// To the pool that made it.
    void Release(const Item& item);
    void Release(const std::vector<Item>& items);

private:
    Handle<SceneObject> poolRootObject;
    std::map<std::string, Ref<GameObjectPool>> pools;
};
