#pragma once

#include "LuaWarps/Bindings/Wrap.h"

DECLARE_WRAP(SkillManagerWrap);
DECLARE_WRAP(SkillTimeLineWrap);
