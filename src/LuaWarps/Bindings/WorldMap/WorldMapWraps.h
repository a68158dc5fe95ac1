#pragma once

#include "LuaWarps/Bindings/Wrap.h"

DECLARE_WRAP(BezierPathWrap);
DECLARE_WRAP(FOWCityStateWrap);
DECLARE_WRAP(FOWLogicMgrWrap);
DECLARE_WRAP(Singleton_FOWLogicMgrWrap);
DECLARE_WRAP(FogMathWrap);
DECLARE_WRAP(GridMeshRendererWrap);

// Level of detail, lighting and scene effects
DECLARE_WRAP(LodScaleManagerWrap);
DECLARE_WRAP(ImageEffects_DayAndNightEffectWrap);
DECLARE_WRAP(SceneEffectManagerWrap);
