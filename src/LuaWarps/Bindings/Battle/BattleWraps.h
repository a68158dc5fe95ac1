#pragma once

#include "LuaWarps/Bindings/Wrap.h"

DECLARE_WRAP(SkillManagerWrap);
DECLARE_WRAP(SkillTimeLineWrap);
DECLARE_WRAP(BaseControllerWrap);
DECLARE_WRAP(ObjControllerWrap);
DECLARE_WRAP(ControllerManagerWrap);
DECLARE_WRAP(HurtTagWrap);
DECLARE_WRAP(BuffBarWrap);
DECLARE_WRAP(SkillHurtPointWrap);
DECLARE_WRAP(SkillRangeAreaWrap);
DECLARE_WRAP(WarningAreaWrap);
