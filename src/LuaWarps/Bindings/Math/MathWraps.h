#pragma once

#include "LuaWarps/Bindings/Wrap.h"

DECLARE_WRAP(AnimationCurveWrap);
DECLARE_WRAP(GeometryWrap);
DECLARE_WRAP(RandomWrap);
