#pragma once

#include "LuaWarps/Bindings/Wrap.h"

DECLARE_WRAP(BezierPathWrap);
DECLARE_WRAP(FOWCityStateWrap);
DECLARE_WRAP(FOWLogicMgrWrap);
DECLARE_WRAP(Singleton_FOWLogicMgrWrap);
DECLARE_WRAP(FogMathWrap);
DECLARE_WRAP(GridMeshRendererWrap);

// Level of detail
DECLARE_WRAP(LodScaleManagerWrap);
