/*
 * Publishes StepDrivenAnimatorController to Lua, where the caller supplies the time step through
 * OnUpdate.
 */
#include "Engine/Animation/Animator.h"
#include "GamePlay/Battle/StepDrivenAnimatorController.h"
#include "LuaWarps/Bindings/Battle/BattleWraps.h"

void StepDrivenAnimatorControllerWrap::Register(Module& module) {
    using Self = StepDrivenAnimatorController;
    // Play is overloaded in C++, so its address alone is ambiguous; each static_cast picks one
    // signature. Both share one Lua name: Play(stateName) reaches the first and Play(stateName,
    // inTime) the second.
    module.Class<Self>("StepDrivenAnimatorController")
        .Function<&Self::OnUpdate>("OnUpdate", Params("dt"))
        .Function<&Self::GetStateLength>("GetStateLength", Params("stateName"))
        .Function<static_cast<void (Self::*)(const std::string&)>(&Self::Play)>("Play",
                                                                                Params("stateName"))
        .Function<static_cast<void (Self::*)(const std::string&, float)>(&Self::Play)>(
            "Play", Params("stateName", "inTime"))
        .Function<&Self::SetCurStateSpeed>("SetCurStateSpeed", Params("stateName", "b"))
        .Variable<&Self::animator>("animator")
        .Variable<&Self::stateLengthArray>("stateLengthArray");
}
