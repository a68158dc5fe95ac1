#include "Core.Runtime/Resources/PoolGameObject.h"
#include "LuaWarps/Bindings/Resources/ResourceWraps.h"

void PoolGameObjectWrap::Register(Module& module) {
    module.Class<PoolGameObject>("PoolGameObject")
        .Constructor<>()
        .Variable<&PoolGameObject::_go>("_go")
        .Variable<&PoolGameObject::_tr>("_tr")
        .Variable<&PoolGameObject::userData>("userData")
        .Variable<&PoolGameObject::poolName>("poolName");
}
