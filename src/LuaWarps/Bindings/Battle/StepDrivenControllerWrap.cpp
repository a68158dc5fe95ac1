/*
 * Publishes StepDrivenController to Lua with OnUpdate alone, which takes the time step as `dt`.
 */
#include "GamePlay/Battle/StepDrivenController.h"
#include "LuaWarps/Bindings/Battle/BattleWraps.h"

void StepDrivenControllerWrap::Register(Module& module) {
    module.Class<StepDrivenController>("StepDrivenController")
        .Function<&StepDrivenController::OnUpdate>("OnUpdate", Params("dt"));
}
