#include "Core.Runtime/Resources/GameObjectPool.h"
#include "LuaWarps/Bindings/Resources/ResourceWraps.h"

void GameObjectPoolWrap::Register(Module& module) {
    module.Class<GameObjectPool>("GameObjectPool")
        .Function<&GameObjectPool::SetCapacity>("SetCapacity", Params("initSize", "maxSize"))
        .Function<&GameObjectPool::AddObjectToPool>("AddObjectToPool", Params("poolObject"))
        .Function("NextAvailableObject",
                  [](GameObjectPool& self) { return self.NextAvailableObject(); })
        .Function("NextAvailableObject", Params("position"),
                  [](GameObjectPool& self, Vector3 position) {
                      return self.NextAvailableObject(position);
                  })
        .Function<&GameObjectPool::NextAvailableObjects>("NextAvailableObjects", Params("count"))
        .Function<&GameObjectPool::Destroy>("Destroy", Params("destroyRoot"), Defaults(true))
        .Function<&GameObjectPool::SetPoolRoot>("SetPoolRoot", Params("root"))
        .Constructor<std::string, Handle<SceneObject>, Handle<Transform>>(
            Params("poolName", "template", "root"))
        .Variable<&GameObjectPool::onCreateCall>("onCreateCall")
        .Variable<&GameObjectPool::onReleaseCall>("onReleaseCall")
        .Variable<&GameObjectPool::onDestroyCall>("onDestroyCall")
        .Variable<&GameObjectPool::autoSetParent>("autoSetParent");
}
