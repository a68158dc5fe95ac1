/*
 * Adds the managers' work to the scripting host's ticks and starts it from another script. Each
 * tick runs the base step first, and `Update` drains the main-thread queue last, after the scripts
 * and the controllers have had their turn.
 */
#include "GamePlay/App/LuaClientForEditor.h"

#include "Core.Runtime/Frame/MainThreadActionQueue.h"
#include "GamePlay/Battle/ControllerManager.h"
#include "GamePlay/Battle/SkillManager.h"
#include "Scripting/LuaState.h"

DEFINE_TYPE(LuaClientForEditor) {}

void LuaClientForEditor::Update() {
    LuaClient::Update();
    ControllerManager::GetInstance()->Update();
    MainThreadActionQueue::Process();
}

void LuaClientForEditor::FixedUpdate() {
    LuaClient::FixedUpdate();
    SkillManager::GetInstance()->FixedUpdate();
}

void LuaClientForEditor::StartMain() {
    // The registry is not joined to the per-frame list here: Update ticks it.
    ControllerManager::GetInstance()->InitValues();
    // Runs before `CallMain`, so that what the script defines is there by then.
    GetLuaState().DoFile("Logic/Guide/GuideSceneEditorMain.lua");
    CallMain();
}

void LuaClientForEditor::CallWith(std::string_view funcName, Variant argument) {
    // The span covers the by-value parameter, which lives until the call returns.
    GetLuaState().Call(funcName, std::span(&argument, 1));
}
