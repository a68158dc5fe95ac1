#pragma once

#include "Core.Runtime/Pools/ObjectPool.h"
#include "Engine/Scene/SceneObject.h"

#include <map>
#include <memory>

namespace Core {

/// A pool of instances for each template. A parked instance stays active: it waits far away, under
/// a root. Main thread.
class GameObjectPools {
public:
    explicit GameObjectPools(Handle<SceneObject> root) : root(root) {}
    GameObjectPools(const GameObjectPools&) = delete;

    /// The instance has no parent, and the caller places it.
    Handle<SceneObject> Get(const Handle<SceneObject>& source);
    void Release(const Handle<SceneObject>& source, const Handle<SceneObject>& instance);

    /// Whether `instance` is parked.
    bool Contain(const Handle<SceneObject>& source, const Handle<SceneObject>& instance) const;
    int FreeCount(const Handle<SceneObject>& source);

    /// How many parked instances `GC` keeps; 10 by default.
    void SetGCFreeCount(const Handle<SceneObject>& source, int count);
    void GC(float gcTimeS);

    /// These destroy parked instances, never those that are handed out. `Clear` also forgets the
    /// template's pool, and `Dispose` all the pools and the root.
    void Clear(const Handle<SceneObject>& source);
    void ClearAll();
    void Dispose();

private:
    using Pool = ObjectPool<Handle<SceneObject>>;

    /// Shared with the call in progress: an instance that wakes may clear its own pool.
    std::shared_ptr<Pool> PoolOf(const Handle<SceneObject>& source);
    void Park(SceneObject& instance) const;

    Handle<SceneObject> root;
    std::map<Handle<SceneObject>, std::shared_ptr<Pool>> pools;
};

} // namespace Core
