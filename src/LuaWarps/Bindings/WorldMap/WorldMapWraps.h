/*
 * Declares the binding units for the world map, each a struct with one static Register function
 * that a source file defines. The macro leaves out the final semicolon, so each use supplies it.
 */
#pragma once

#include "LuaWarps/Bindings/Wrap.h"

DECLARE_WRAP(BezierPathWrap);
DECLARE_WRAP(CameraControllerWrap);
DECLARE_WRAP(CTerritoryHelperWrap);
// This unit and the two after it are defined in the same source file.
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
DECLARE_WRAP(FindWayMapWrap);
DECLARE_WRAP(FindWayPathLineWrap);
DECLARE_WRAP(FindWayPointWrap);
DECLARE_WRAP(FindWayPosWrap);
DECLARE_WRAP(PointFindWayWrap);
DECLARE_WRAP(PointToPointPathWrap);
DECLARE_WRAP(SceneObjectTreeWrap);
DECLARE_WRAP(SceneViewBaseWrap);
DECLARE_WRAP(NodeTagWrap);
DECLARE_WRAP(PlacePointInfoWrap);
// Level of detail, lighting and scene effects
DECLARE_WRAP(LodScaleManagerWrap);
DECLARE_WRAP(ImageEffects_DayAndNightEffectWrap);
DECLARE_WRAP(SceneEffectManagerWrap);

// Render order
DECLARE_WRAP(SortMarkWrap);
