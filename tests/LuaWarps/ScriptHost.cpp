#include "LuaWarps/ScriptHost.h"

#include "Engine/Scene/SceneObject.h"
#include "LuaWarps/Startup/LuaRegister.h"
#include "Scripting/Binding/Module.h"
#include "Scripting/LuaClient.h"
#include "Scripting/LuaConst.h"
#include "Support/Directories.h"
#include "Support/ExpectedLog.h"

#include <gtest/gtest.h>

namespace Testing {

LuaState& StartScripts() {
    LuaConst::luaDir = SourceDirectory() + "/tests/scripts";
    const Handle<SceneObject> host = SceneObject::Create("Host");
    host->KeepAcrossScenes();
    host->AddComponent<LuaRegister>();
    host->AddComponent<LuaClient>();

    LuaState& state = *LuaState::Main();
    Binding::Module::Global(state.Get())
        .Library("Test")
        .Function("Fail", [](std::string_view text) { ADD_FAILURE() << text; })
        .Function<&ExpectWarning>("ExpectWarning", Binding::Defaults(1))
        .Function<&ExpectError>("ExpectError", Binding::Defaults(1))
        .Function<&CountLogged>("CountLogged")
        .Property<&SourceDirectory>("sourceDirectory")
        .Property<&ScratchDirectory>("scratchDirectory");
    return state;
}

Variant RunLua(std::string_view source) {
    return (LuaState::Main() ? *LuaState::Main() : StartScripts()).DoString(source);
}

} // namespace Testing
