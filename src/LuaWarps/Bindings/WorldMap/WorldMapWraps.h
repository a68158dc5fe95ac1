#pragma once

#include "LuaWarps/Bindings/Wrap.h"

DECLARE_WRAP(BezierPathWrap);
DECLARE_WRAP(CameraControllerWrap);
DECLARE_WRAP(FOWCityStateWrap);
DECLARE_WRAP(FOWLogicMgrWrap);
DECLARE_WRAP(Singleton_FOWLogicMgrWrap);
DECLARE_WRAP(FogMathWrap);
DECLARE_WRAP(GridMeshRendererWrap);

// The city
DECLARE_WRAP(AutoDestroyerWrap);
DECLARE_WRAP(BuildingNodeWrap);
DECLARE_WRAP(CityPeopleControllerWrap);
DECLARE_WRAP(LineControllerWrap);
