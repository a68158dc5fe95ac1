/*
 * Binds PointFindWay, which loads path lines from JSON strings, and PointToPointPath, which holds
 * path points, for Lua.
 */
#include "GamePlay/WorldMap/PointFindWay.h"
#include "GamePlay/WorldMap/PointToPointPath.h"
#include "LuaWarps/Bindings/WorldMap/WorldMapWraps.h"

void PointFindWayWrap::Register(Module& module) {
    module.Class<PointFindWay>("PointFindWay")
        .Function<&PointFindWay::LoadPathLineConfig>("LoadPathLineConfig", Params("jsonStr"))
        .Function<&PointFindWay::LoadPathLineOfflineConfig>("LoadPathLineOfflineConfig",
                                                            Params("jsonStr", "jsonStr2"))
        .Constructor<>();
}

void PointToPointPathWrap::Register(Module& module) {
    // The points are reachable both by calling GetPathPoints and through the pathPoints field. No
    // constructor is registered for this type.
    module.Class<PointToPointPath>("PointToPointPath")
        .Function<&PointToPointPath::GetPathPoints>("GetPathPoints")
        .Variable<&PointToPointPath::pathPoints>("pathPoints");
}
