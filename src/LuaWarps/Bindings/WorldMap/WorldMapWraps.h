#pragma once

#include "LuaWarps/Bindings/Wrap.h"

DECLARE_WRAP(BezierPathWrap);
DECLARE_WRAP(FogMathWrap);
DECLARE_WRAP(GridMeshRendererWrap);
