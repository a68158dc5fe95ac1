/*
 * Publishes GraphicRaycasterTrigger to scripts by name, without members of its own.
 */
#include "GamePlay/Widgets/GraphicRaycasterTrigger.h"
#include "LuaWarps/Bindings/Widgets/EventWraps.h"

void GraphicRaycasterTriggerWrap::Register(Module& module) {
    module.Class<GraphicRaycasterTrigger>("GraphicRaycasterTrigger");
}
