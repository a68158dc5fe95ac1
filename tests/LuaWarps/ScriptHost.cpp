#include "LuaWarps/ScriptHost.h"

#include "Core.Runtime/Resources/UseResources.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Scene/SceneObject.h"
#include "LuaWarps/Startup/LuaRegister.h"
#include "Scripting/Binding/Module.h"
#include "Scripting/LuaClient.h"
#include "Scripting/LuaConst.h"
#include "Support/Directories.h"
#include "Support/ExpectedLog.h"
#include "Support/Frames.h"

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
        .Function("UseResources",
                  [](std::vector<std::string> paths, std::vector<std::string> contents) {
                      Project project;
                      for (std::size_t i = 0; i < paths.size(); ++i) {
                          project[paths[i]] = contents.at(i);
                      }
                      return UseResources(project);
                  })
        .Function("Png",
                  [](int width, int height) {
                      return Bitmap(width, height, {255, 255, 255, 255}).EncodePng();
                  })
        .Function("Mouse",
                  [](Vector2 position, bool isDown) {
                      Input::Post(MouseMoveEvent{position});
                      Input::Post(MouseButtonEvent{0, isDown});
                  })
        .Property<&SourceDirectory>("sourceDirectory")
        .Property<&ScratchDirectory>("scratchDirectory");
    return state;
}

void RunCases() {
    RunLua("RunCases()");
    EXPECT_TRUE(RunUntil([] { return RunLua("return AreCasesDone()").To<bool>(); }));
}

Variant RunLua(std::string_view source) {
    return (LuaState::Main() ? *LuaState::Main() : StartScripts()).DoString(source);
}

} // namespace Testing
