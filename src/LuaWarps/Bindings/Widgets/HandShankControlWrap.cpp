/*
 * Publishes the joystick control to scripts, with a call that registers a callback and fields for
 * its point and radius.
 */
#include "GamePlay/Widgets/HandShankControl.h"
#include "LuaWarps/Bindings/Widgets/InputWraps.h"

void HandShankControlWrap::Register(Module& module) {
    module.Class<HandShankControl>("HandShankControl")
        .Function<&HandShankControl::RegHandCallback>("RegHandCallback", Params("callback"))
        .Variable<&HandShankControl::handPoint>("handPoint")
        .Variable<&HandShankControl::radius>("radius");
}
