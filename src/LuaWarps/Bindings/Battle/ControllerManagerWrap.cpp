#include "GamePlay/Battle/ControllerManager.h"
#include "LuaWarps/Bindings/Battle/BattleWraps.h"

void ControllerManagerWrap::Register(Module& module) {
    module.Class<ControllerManager>("ControllerManager")
        .Function<&ControllerManager::GetInstance>("GetInstance")
        .Function<&ControllerManager::Init>("Init")
        .Function<&ControllerManager::InitValues>("InitValues")
        .Function<&ControllerManager::Update>("Update")
        .Function<&ControllerManager::Add>("Add")
        .Function<&ControllerManager::Find>("Find", Defaults(false))
        .Function<&ControllerManager::Remove>("Remove")
        .Constructor<>();
}
