#include "Core.Runtime/Resources/GameObjectPool.h"
#include "LuaWarps/Bindings/Resources/ResourceWraps.h"

void GameObjectPoolWrap::Register(Module& module) {
    module.Class<GameObjectPool>("GameObjectPool")
        .Function<&GameObjectPool::SetCapacity>("SetCapacity")
        .Function<&GameObjectPool::AddObjectToPool>("AddObjectToPool")
        .Function("NextAvailableObject",
                  [](GameObjectPool& self) { return self.NextAvailableObject(); })
        .Function("NextAvailableObject",
                  [](GameObjectPool& self, Vector3 position) {
                      return self.NextAvailableObject(position);
                  })
        .Function<&GameObjectPool::NextAvailableObjects>("NextAvailableObjects")
        .Function<&GameObjectPool::Destroy>("Destroy", Defaults(true))
        .Function<&GameObjectPool::SetPoolRoot>("SetPoolRoot")
        .Constructor<std::string, Handle<SceneObject>, Handle<Transform>>()
        .Variable<&GameObjectPool::onCreateCall>("onCreateCall")
        .Variable<&GameObjectPool::onReleaseCall>("onReleaseCall")
        .Variable<&GameObjectPool::onDestroyCall>("onDestroyCall")
        .Variable<&GameObjectPool::autoSetParent>("autoSetParent");
}
