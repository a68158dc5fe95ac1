/*
 * Publishes PositionFollow to Lua with a single field, `targetTrf`, and no functions.
 */
#include "Engine/Scene/Transform.h"
#include "GamePlay/Battle/PositionFollow.h"
#include "LuaWarps/Bindings/Battle/BattleWraps.h"

void PositionFollowWrap::Register(Module& module) {
    module.Class<PositionFollow>("PositionFollow")
        .Variable<&PositionFollow::targetTrf>("targetTrf");
}
