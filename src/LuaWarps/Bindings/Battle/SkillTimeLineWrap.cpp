/*
 * Publishes SkillTimeLine to Lua. A script can construct a timeline, add actions to it, and then
 * check, pause or stop it. One Pause call covers both directions through its flag, and the timing
 * fields stay open.
 */
#include "GamePlay/Battle/SkillTimeLine.h"
#include "GamePlay/Battle/UnitCaster.h"
#include "LuaWarps/Bindings/Battle/BattleWraps.h"

void SkillTimeLineWrap::Register(Module& module) {
    module.Class<SkillTimeLine>("SkillTimeLine")
        .Function<&SkillTimeLine::Add>("Add", Params("action"))
        .Function<&SkillTimeLine::Stop>("Stop")
        .Function<&SkillTimeLine::Check>("Check")
        .Function<&SkillTimeLine::Pause>("Pause", Params("b"))
        .Constructor<>()
        .Variable<&SkillTimeLine::skillId>("skillId")
        .Variable<&SkillTimeLine::isLoop>("isLoop")
        .Variable<&SkillTimeLine::nextTurnTime>("nextTurnTime")
        .Variable<&SkillTimeLine::totalTime>("totalTime");
}
