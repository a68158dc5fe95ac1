/*
 * Publishes the mask to scripts: its raycast test, two cameras, the target rectangle and the click
 * callback.
 */
#include "GamePlay/UIExpand/UIMask.h"
#include "LuaWarps/Bindings/UIExpand/ScreenWraps.h"

using namespace UIExpand;

void UIExpand_UIMaskWrap::Register(Module& module) {
    // Apart from the raycast test everything is a bare field, so a script may change the target or
    // the callback without the mask being told.
    module.Class<UIMask>("UIMask")
        .Function<&UIMask::IsRaycastLocationValid>("IsRaycastLocationValid",
                                                   Params("sp", "eventCamera"))
        .Variable<&UIMask::orignCamera>("orignCamera")
        .Variable<&UIMask::uiCamera>("uiCamera")
        .Variable<&UIMask::targetRectTransform>("targetRectTransform")
        .Variable<&UIMask::clickEventFun>("clickEventFun");
}
