#pragma once

#include "Engine/Scene/SceneObject.h"
#include "LuaWarps/Startup/LuaRegister.h"
#include "Scripting/DelegateFactory.h"
#include "Scripting/LuaBinder.h"
#include "Scripting/LuaState.h"
#include "Support/Directories.h"

#include <algorithm>

namespace Testing {

/// Publishes everything into `state`, with no client, whose objects the calls would soon find and
/// destroy, and runs `script` from tests/scripts.
inline void BindAndRun(LuaState& state, std::string_view script) {
    SceneObject::Create()->AddComponent<LuaRegister>();
    LuaBinder::Bind(state);
    DelegateFactory::Init();
    state.SetScriptDirectory(SourceDirectory() + "/tests/scripts");
    state.DoFile(script);
}

/// Whether a parameter's name in the script reference is that of a registered callback type.
inline bool IsCallbackTypeName(std::string_view name) {
    return std::ranges::count(DelegateFactory::GetTypes(), name, &CallbackType::path) > 0;
}

} // namespace Testing
