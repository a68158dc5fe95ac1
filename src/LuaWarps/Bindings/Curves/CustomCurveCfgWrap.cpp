/*
 * Publishes CustomCurveCfg to Lua: curves are fetched by index, and `count` has only a getter, so
 * scripts cannot set it.
 */
#include "GamePlay/WorldMap/CustomCurveCfg.h"
#include "LuaWarps/Bindings/Curves/CurveWraps.h"

void CustomCurveCfgWrap::Register(Module& module) {
    module.Class<CustomCurveCfg>("CustomCurveCfg")
        .Function<&CustomCurveCfg::GetCurve>("GetCurve", Params("index"))
        .Property<&CustomCurveCfg::GetCount>("count");
}
