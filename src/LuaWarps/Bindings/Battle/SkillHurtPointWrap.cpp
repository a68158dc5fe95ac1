/*
 * Publishes SkillHurtPoint to Lua as two plain fields, `hurtPoint` and `hurtRange`, with no
 * functions.
 */
#include "Engine/Scene/Transform.h"
#include "GamePlay/Battle/SkillHurtPoint.h"
#include "LuaWarps/Bindings/Battle/BattleWraps.h"

void SkillHurtPointWrap::Register(Module& module) {
    using T = SkillHurtPoint;
    module.Class<T>("SkillHurtPoint")
        .Variable<&T::hurtPoint>("hurtPoint")
        .Variable<&T::hurtRange>("hurtRange");
}
