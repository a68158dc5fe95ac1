/*
 * Binds LineController for Lua, exposing its two ends, source and target, as fields and no
 * functions.
 */
#include "Engine/Scene/Transform.h"
#include "GamePlay/WorldMap/LineController.h"
#include "LuaWarps/Bindings/WorldMap/WorldMapWraps.h"

void LineControllerWrap::Register(Module& module) {
    module.Class<LineController>("LineController")
        .Variable<&LineController::source>("source")
        .Variable<&LineController::target>("target");
}
