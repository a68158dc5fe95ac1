/*
 * Brings up the Lua state for tests, either on a bare host object or by booting the whole
 * application, and then adds a global Lua library, `Test`, through which scripts reach the C++
 * test helpers. RunLua starts the bare host when there is no main state, so a test that wants the
 * application must call StartApplication before it runs any Lua. RunCases and RunLua then work on
 * whichever state is the main one.
 */
#include "LuaWarps/ScriptHost.h"

#include "Core.Runtime/Packaging/Zip.h"
#include "Core.Runtime/Resources/UseResources.h"
#include "Engine/Content/SceneLoading.h"
#include "Engine/Input/Input.h"
#include "Engine/Os/Files.h"
#include "Engine/Os/Platform.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Scene/SceneObject.h"
#include "LuaWarps/Startup/LuaRegister.h"
#include "Scripting/Binding/Module.h"
#include "Scripting/LuaClient.h"
#include "Scripting/LuaConst.h"
#include "Support/Directories.h"
#include "Support/ExpectedLog.h"
#include "Support/Frames.h"
#include "Support/Pictures.h"
#include "Support/Sounds.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Testing {
namespace {

// Gives each event type a plain function whose address can be bound. `Post<KeyEvent, KeyCode,
// bool>` takes a key code and a bool and posts `KeyEvent{code, flag}`. No frame runs here; that is
// left to the script.
template <class Event, class... Fields>
void Post(Fields... fields) {
    Input::Post(Event{fields...});
}

// Dereferences the main state without a check, so it must exist by now. Both start functions
// therefore call this last.
LuaState& PublishTestLibrary() {
    LuaState& state = *LuaState::Main();
    // A default argument is not part of a function's address, so the count of 1 for ExpectWarning
    // and ExpectError is stated again in the binding.
    Binding::Module::Global(state.Get())
        .Library("Test")
        .Function("Fail", [](std::string_view text) { ADD_FAILURE() << text; })
        .Function<&ExpectWarning>("ExpectWarning", Binding::Defaults(1))
        .Function<&ExpectError>("ExpectError", Binding::Defaults(1))
        .Function<&CountLogged>("CountLogged")
        .Function("SilentWav", [](int milliseconds) { return SilentWav(milliseconds); })
        .Function("UseResources",
                  [](std::vector<std::string> paths, std::vector<std::string> contents) {
                      Project project;
                      for (std::size_t i = 0; i < paths.size(); ++i) {
                          // The two lists run in parallel. `at` throws std::out_of_range if there
                          // are fewer contents than paths; surplus contents are ignored.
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
                      // The move goes first, so that the button changes with the pointer already
                      // at `position`.
                      Input::Post(MouseMoveEvent{position});
                      Input::Post(MouseButtonEvent{0, isDown});
                  })
        .Function<&OpenScreen>("OpenScreen")
        .Function<&Post<KeyEvent, KeyCode, bool>>("PostKey")
        .Function<&Post<TextEvent, std::string>>("PostText")
        .Function<&Post<MouseMoveEvent, Vector2>>("PostMouseMove")
        .Function<&Post<MouseButtonEvent, int, bool>>("PostMouseButton")
        .Function<&Post<WheelEvent, Vector2>>("PostWheel")
        .Function<&Post<TouchEvent, int, TouchPhase, Vector2>>("PostTouch")
        .Property<&SourceDirectory>("sourceDirectory")
        .Property<&ScratchDirectory>("scratchDirectory");
    return state;
}

void InstallScripts() {
    const std::string package = ScratchDirectory() + "/package";
    Platform::Get().streamingAssetsDirectory = package;
    // The unpack folder is used as it comes, as a prefix that needs no slash added, while
    // `package` has to be given one.
    for (const std::string& folder : {package + "/", Zip::GetUnpackFolder()}) {
        Files::Write(folder + ZipFileList::fileName, R"({"zipFiles": ["SLG_1.obb"]})");
    }
    // Without an overwrite option, copying onto a file that exists is an error, so a second
    // install into the same unpack folder throws.
    std::filesystem::copy(SourceDirectory() + "/tests/scripts", Zip::GetUnpackFolder() + "Lua",
                          std::filesystem::copy_options::recursive);
    // The tests' own built-in files, such as their emoji table, as a game brings them.
    std::filesystem::copy(SourceDirectory() + "/tests/data/builtin",
                          Zip::GetUnpackFolder() + "builtin",
                          std::filesystem::copy_options::recursive);
}

} // namespace

// The script directory is set before the components exist, so that they find it however early they
// read it. Lua that runs while they are being added does not see `Test` yet.
LuaState& StartScripts() {
    LuaConst::luaDir = SourceDirectory() + "/tests/scripts";
    const Handle<SceneObject> host = SceneObject::Create("Host");
    host->KeepAcrossScenes();
    host->AddComponent<LuaRegister>();
    host->AddComponent<LuaClient>();
    return PublishTestLibrary();
}

LuaState& StartApplication() {
    InstallScripts();
    // The device services start before the scripts do.
    ExpectWarning("to call functionDeviceModel.OnDeviceEvent");
    // Comes after ExpectWarning because each warning is judged on arrival: one logged before it
    // was expected would fail the test.
    SceneLoading::Load("Boot", LoadSceneMode::Single);
    if (!RunUntil([] { return CountLogged("Splash close!!") > 0; })) {
        throw std::runtime_error("the application did not start");
    }
    return PublishTestLibrary();
}

// The Lua side only starts the cases here; frames then go by until it reports them done. Running
// out of time records a failure but does not throw.
void RunCases() {
    RunLua("RunCases()");
    EXPECT_TRUE(RunUntil([] { return RunLua("return AreCasesDone()").To<bool>(); }));
}

Variant RunLua(std::string_view source) {
    return (LuaState::Main() ? *LuaState::Main() : StartScripts()).DoString(source);
}

} // namespace Testing
