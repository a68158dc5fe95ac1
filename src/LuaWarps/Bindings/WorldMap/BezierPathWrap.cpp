/*
 * Binds BezierPath for Lua, with two overloads of GetBezierPath under one script name.
 */
#include "Engine/Scene/Transform.h"
#include "GamePlay/WorldMap/BezierPath.h"
#include "LuaWarps/Bindings/WorldMap/WorldMapWraps.h"

void BezierPathWrap::Register(Module& module) {
    // In both overloads only resolution has a default, so a call that leaves it out runs with 2.
    module.Class<BezierPath>("BezierPath")
        .Function(
            "GetBezierPath", Params("resolution"),
            [](const BezierPath& path, int resolution) { return path.GetBezierPath(resolution); },
            Defaults(2))
        .Function(
            "GetBezierPath", Params("positionList", "resolution"),
            [](std::vector<Vector3> positionList, int resolution) {
                // The list was taken by value, so this call works on its own copy.
                return BezierPath::GetBezierPath(positionList, resolution);
            },
            Defaults(2))
        .Variable<&BezierPath::transformList>("transformList");
}
