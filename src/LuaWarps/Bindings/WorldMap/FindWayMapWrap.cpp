/*
 * Binds the path-finding types for Lua: the map, its path lines, its points and a small id and
 * position record. All four can be constructed from scripts without arguments. The map offers
 * lookups both by position, through FindPathLine, and by id, through GetPathLine.
 */
#include "GamePlay/WorldMap/FindWayMap.h"
#include "LuaWarps/Bindings/WorldMap/WorldMapWraps.h"

void FindWayMapWrap::Register(Module& module) {
    // FindPathLine takes two positions while GetPathLine takes two ids, so the two calls are not
    // interchangeable. AddPointMap takes its ids in the same order as GetPathLine, start before
    // end.
    module.Class<FindWayMap>("FindWayMap")
        .Function<&FindWayMap::AddPointMap>("AddPointMap", Params("startId", "endId", "path"))
        .Function<&FindWayMap::SetAllFindWayPoints>("SetAllFindWayPoints", Params("t"))
        .Function<&FindWayMap::GetPathMap>("GetPathMap")
        .Function<&FindWayMap::SetPathMap>("SetPathMap", Params("m"))
        .Function<&FindWayMap::FindNearByPosition>("FindNearByPosition", Params("position"))
        .Function<&FindWayMap::FindPathLine>("FindPathLine", Params("startPos", "endPos"))
        .Function<&FindWayMap::GetPathLine>("GetPathLine", Params("startId", "endId"))
        .Function<&FindWayMap::ResolvePathMap>("ResolvePathMap", Params("allPoints"))
        .Constructor<>();
}

void FindWayPathLineWrap::Register(Module& module) {
    // Line is bound as a field next to the functions, so scripts can reach the data itself.
    module.Class<FindWayPathLine>("FindWayPathLine")
        .Function<&FindWayPathLine::GetRandomPointByIndex>("GetRandomPointByIndex", Params("i"))
        .Function<&FindWayPathLine::Reverse>("Reverse")
        .Function<&FindWayPathLine::GetLength>("GetLength")
        .Constructor<>()
        .Variable<&FindWayPathLine::Line>("Line");
}

void FindWayPointWrap::Register(Module& module) {
    // The script names repeat the C++ member names exactly, including their case.
    module.Class<FindWayPoint>("FindWayPoint")
        .Function<&FindWayPoint::IsInNear>("IsInNear", Params("p"))
        .Function<&FindWayPoint::GetDistance>("GetDistance", Params("position"))
        .Constructor<>()
        .Variable<&FindWayPoint::id>("id")
        .Variable<&FindWayPoint::point>("point")
        .Variable<&FindWayPoint::nearPoints>("nearPoints");
}

void FindWayPosWrap::Register(Module& module) {
    // Pos is capitalised and id is not; scripts must follow that.
    module.Class<FindWayPos>("FindWayPos")
        .Constructor<>()
        .Variable<&FindWayPos::id>("id")
        .Variable<&FindWayPos::Pos>("Pos");
}
