#include "Core.Runtime/Pools/GameObjectPools.h"

#include "Core.Runtime/Pools/GameObectExtends.h"
#include "Engine/Scene/Instantiate.h"

namespace Core {

Handle<SceneObject> GameObjectPools::Get(const Handle<SceneObject>& source) {
    return PoolOf(source)->Get();
}

void GameObjectPools::Release(const Handle<SceneObject>& source,
                              const Handle<SceneObject>& instance) {
    PoolOf(source)->Release(instance);
}

bool GameObjectPools::Contain(const Handle<SceneObject>& source,
                              const Handle<SceneObject>& instance) const {
    const auto found = pools.find(source);
    return found != pools.end() && found->second->Contains(instance);
}

int GameObjectPools::FreeCount(const Handle<SceneObject>& source) {
    return PoolOf(source)->GetCountInactive();
}

void GameObjectPools::SetGCFreeCount(const Handle<SceneObject>& source, int count) {
    PoolOf(source)->freeCount = count;
}

void GameObjectPools::GC(float gcTimeS) {
    for (const auto& [source, pool] : pools) {
        pool->GC(gcTimeS);
    }
}

void GameObjectPools::Clear(const Handle<SceneObject>& source) {
    if (const auto forgotten = pools.extract(source)) {
        forgotten.mapped()->Clear(0);
    }
}

void GameObjectPools::ClearAll() {
    for (const auto& [source, pool] : pools) {
        pool->Clear(0);
    }
}

void GameObjectPools::Dispose() {
    root = nullptr;
    ClearAll();
    pools.clear();
}

std::shared_ptr<GameObjectPools::Pool> GameObjectPools::PoolOf(const Handle<SceneObject>& source) {
    std::shared_ptr<Pool>& pool = pools[source];
    if (!pool) {
        pool = std::make_shared<Pool>(Pool::Hooks{
            .create = [source] { return Instantiate(source); },
            .onGet =
                [](const Handle<SceneObject>& instance) {
                    GameObectExtends::SetParent(*instance, nullptr);
                },
            .onRelease = [this](const Handle<SceneObject>& instance) { Park(*instance); },
            .onTrim = &GameObectExtends::SafeRelease,
        });
    }
    return pool;
}

void GameObjectPools::Park(SceneObject& instance) const {
    constexpr Vector3 farAway{10000, 10000, 10000};
    GameObectExtends::SetParent(instance, root);
    instance.GetTransform().SetPosition(farAway);
}

} // namespace Core
