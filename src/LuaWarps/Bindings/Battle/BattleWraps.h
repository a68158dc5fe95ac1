#pragma once

#include "LuaWarps/Bindings/Wrap.h"

DECLARE_WRAP(SkillManagerWrap);
DECLARE_WRAP(SkillTimeLineWrap);
DECLARE_WRAP(BaseControllerWrap);
DECLARE_WRAP(ObjControllerWrap);
DECLARE_WRAP(ControllerManagerWrap);
DECLARE_WRAP(ModelControllerWrap);
DECLARE_WRAP(RoleControllerWrap);
DECLARE_WRAP(SoldierControllerWrap);
DECLARE_WRAP(TroopControllerWrap);
