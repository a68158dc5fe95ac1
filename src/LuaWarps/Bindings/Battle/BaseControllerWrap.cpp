/*
 * Lets scripts create a BaseController and call its Update, and nothing more.
 */
#include "GamePlay/Battle/BaseController.h"
#include "LuaWarps/Bindings/Battle/BattleWraps.h"

void BaseControllerWrap::Register(Module& module) {
    module.Class<BaseController>("BaseController")
        .Function<&BaseController::Update>("Update")
        .Constructor<>();
}
