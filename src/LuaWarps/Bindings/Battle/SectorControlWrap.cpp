/*
 * Publishes SectorControl to Lua with `degree` as its only member.
 */
#include "GamePlay/Battle/SectorControl.h"
#include "LuaWarps/Bindings/Battle/BattleWraps.h"

void SectorControlWrap::Register(Module& module) {
    module.Class<SectorControl>("SectorControl").Variable<&SectorControl::degree>("degree");
}
