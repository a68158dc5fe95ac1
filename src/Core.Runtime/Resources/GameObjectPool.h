#pragma once

#include "Core.Runtime/Resources/PoolGameObject.h"
#include "Engine/Base/Collections.h"

/// The instances of one template, for scripts. The pool neither activates nor deactivates them:
/// that is for its callbacks and its users. Main thread.
class GameObjectPool final : public RefCounted {
public:
    using Item = Ref<PoolGameObject>;

    GameObjectPool(std::string poolName, Handle<SceneObject> prefab, Handle<Transform> root);

    /// Limits how many items are ever made to the larger number (below 1: no limit), then makes and
    /// parks `initSize` of them.
    void SetCapacity(int initSize, int maxSize);

    /// The last parked item, or a new one. Empty at the limit, and when the parked item's object
    /// has been destroyed.
    Item NextAvailableObject();
    Item NextAvailableObject(Vector3 position);
    Ref<Array<Item>> NextAvailableObjects(int count);

    /// Parks the item, unless its object has been destroyed.
    void AddObjectToPool(const Item& item);

    /// Destroys the root with all below it, or else the parked objects. The pool stays usable.
    void Destroy(bool destroyRoot);

    void SetPoolRoot(Handle<Transform> root) { poolRoot = root; }

    Callback<void(Item)> onCreateCall;
    /// Before the item is parked.
    Callback<void(Item)> onReleaseCall;
    /// Only stored: the pool never calls it.
    Callback<void(Item)> onDestroyCall;
    /// Whether a parked object moves under the root.
    bool autoSetParent = true;

private:
    Item MakeItem();

    std::string poolName;
    Handle<SceneObject> prefab;
    Handle<Transform> poolRoot;
    std::vector<Item> parked;
    int poolSize = 0;
    int sizeLimit = 0;
};
