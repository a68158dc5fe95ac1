/*
 * Opens the ControllerManager to the scripts, which add, find and remove controllers by id and
 * drive the manager through its setup functions and Update.
 */
#include "GamePlay/Battle/ControllerManager.h"
#include "LuaWarps/Bindings/Battle/BattleWraps.h"

void ControllerManagerWrap::Register(Module& module) {
    // Find called with an id alone passes false for includeAgent, so a script that wants agents
    // included has to ask for them.
    module.Class<ControllerManager>("ControllerManager")
        .Function<&ControllerManager::GetInstance>("GetInstance")
        .Function<&ControllerManager::Init>("Init")
        .Function<&ControllerManager::InitValues>("InitValues")
        .Function<&ControllerManager::Update>("Update")
        .Function<&ControllerManager::Add>("Add", Params("id", "role"))
        .Function<&ControllerManager::Find>("Find", Params("id", "includeAgent"), Defaults(false))
        .Function<&ControllerManager::Remove>("Remove", Params("id"))
        .Constructor<>();
}
