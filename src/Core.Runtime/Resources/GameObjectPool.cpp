/*
 * Makes copies of a template up to a limit and keeps the returned ones on a stack for reuse.
 * NextAvailableObject takes from the stack and turns to MakeItem when it is empty; AddObjectToPool
 * puts an item back. The callbacks run in the middle of these steps and may destroy the object, so
 * its handle is tested again afterwards.
 */
#include "Core.Runtime/Resources/GameObjectPool.h"

#include "Engine/Scene/Instantiate.h"

#include <algorithm>

namespace {

/// Each is a whole tree of objects: a script's slip must not use up the memory.
int CheckBatch(int count) {
    constexpr int most = 100'000;
    if (count < 0 || count > most) {
        throw std::length_error("a pool cannot make that many objects at once");
    }
    return count;
}

} // namespace

GameObjectPool::GameObjectPool(std::string poolName, Handle<SceneObject> prefab,
                               Handle<Transform> root)
    : poolName(std::move(poolName)), prefab(prefab), poolRoot(root) {}

void GameObjectPool::SetCapacity(int initSize, int maxSize) {
    // The check comes before the limit is stored, so a refused size leaves the pool as it was.
    // Sizes 5 and 3 give a limit of 5 and five items; -1 and 0 give no limit and no items.
    const int count = CheckBatch(std::max(initSize, 0));
    sizeLimit = std::max(initSize, maxSize);
    for (int i = 0; i < count; ++i) {
        const Item item = MakeItem();
        if (!item) {
            break;
        }
        AddObjectToPool(item);
    }
}

GameObjectPool::Item GameObjectPool::MakeItem() {
    // The count of items made never goes down. With a limit of 3, the fourth call gives nothing,
    // even if one of the three objects has been destroyed.
    if (!prefab || (sizeLimit >= 1 && poolSize >= sizeLimit)) {
        return nullptr;
    }
    if (poolRoot && poolRoot->IsChildOf(prefab->GetTransform())) {
        // Each copy would hold all that were parked before it.
        throw std::invalid_argument("the root of the pool " + poolName +
                                    " lies inside its template");
    }
    const Handle<SceneObject> instance = Instantiate(prefab);
    if (!instance) {
        return nullptr;
    }
    ++poolSize;
    const Item item = MakeRef<PoolGameObject>();
    item->_go = instance;
    item->_tr = instance->GetTransform();
    item->poolName = poolName;
    // The callback comes last, so that it sees a complete item.
    onCreateCall(item);
    return item;
}

GameObjectPool::Item GameObjectPool::NextAvailableObject() {
    Item item;
    if (parked.empty()) {
        item = MakeItem();
    } else {
        item = std::move(parked.back());
        parked.pop_back();
    }
    // An item whose object is gone is discarded, and the caller gets nothing for this call. The
    // next call goes on with the item parked before it.
    return item && item->_go ? item : nullptr;
}

GameObjectPool::Item GameObjectPool::NextAvailableObject(Vector3 position) {
    const Item item = NextAvailableObject();
    if (item) {
        item->_go->GetTransform().SetPosition(position);
    }
    return item;
}

Ref<Array<GameObjectPool::Item>> GameObjectPool::NextAvailableObjects(int count) {
    // The result always has the requested length. Once the pool can give no more, the remaining
    // places are empty: a request for 5 with 3 available ends in two empty items.
    std::vector<Item> items(CheckBatch(count));
    std::ranges::generate(items, [this] { return NextAvailableObject(); });
    return MakeRef<Array<Item>>(std::move(items));
}

void GameObjectPool::AddObjectToPool(const Item& item) {
    if (item->_go) {
        onReleaseCall(item);
    }
    // The release callback may have destroyed the object, which must then not be parked.
    if (!item->_go) {
        return;
    }
    parked.push_back(item);
    if (autoSetParent) {
        Transform& transform = item->_go->GetTransform();
        transform.SetParent(poolRoot, false);
        transform.SetLocalPosition({});
    }
}

void GameObjectPool::Destroy(bool destroyRoot) {
    // The list is emptied first, so that the pool cannot hand out an object that is being
    // destroyed.
    const std::vector<Item> items = std::exchange(parked, {});
    if (!destroyRoot) {
        for (const Item& item : items) {
            item->poolName.reset();
            Object::Destroy(item->_go);
        }
    } else if (poolRoot) {
        Object::Destroy(std::exchange(poolRoot, nullptr)->GetSceneObject());
    }
}
