/*
 * Sets up the guide editor's scene with a small Lua main script and checks the client component
 * that connects the two. SetUp points the script directory at a scratch folder and writes the
 * script before it adds the components, so that the file is there when the client starts it. Tests
 * then call Lua functions by name, or run frames to see what the client drives: controllers,
 * queued actions and skill timelines.
 */
#include "Core.Runtime/Frame/MainThreadActionQueue.h"
#include "Core.Runtime/Resources/UseResources.h"
#include "Engine/Os/Files.h"
#include "Engine/Scene/SceneObject.h"
#include "GamePlay/App/LuaClientForEditor.h"
#include "GamePlay/Battle/ControllerManager.h"
#include "GamePlay/Battle/SkillManager.h"
#include "LuaWarps/Startup/LuaRegister.h"
#include "Scripting/LuaConst.h"
#include "Scripting/LuaState.h"
#include "Scripting/ScriptError.h"
#include "Support/Directories.h"
#include "Support/ExpectedLog.h"
#include "Support/Frames.h"

#include <gtest/gtest.h>

#include <thread>

using namespace Testing;

namespace {

// The script counts the runs of Main, keeps the arguments of Guide.Open in order, and has one
// function that raises an error.
constexpr const char* guideMain = R"(
    started = 0
    function Main() started = started + 1 end
    Guide = { heard = {} }
    function Guide.Open(value) Guide.heard[#Guide.heard + 1] = value end
    function Guide.Fail() error("the guide broke") end)";

struct Step {
    // The order of the fields here is the order of the keys in the JSON that Lua receives.
    static void Describe(FieldTable<Step>& table) {
        table.Field<&Step::id>("id").Field<&Step::text>("text").Field<&Step::at>("at");
    }

    int id = 0;
    std::string text;
    Vector3 at;
};

class Counter final : public BaseController {
public:
    void Update() override { ++ticks; }

    int ticks = 0;
};

/// The editor's scene: the registering component and the editor's client, on scripts of its own.
class LuaClientForEditorTest : public testing::Test {
protected:
    void SetUp() override {
        LuaConst::luaDir = ScratchDirectory() + "/editor";
        Files::Write(LuaConst::luaDir + "/Logic/Guide/GuideSceneEditorMain.lua", guideMain);
        const Handle<SceneObject> scene = SceneObject::Create("GuideEditor");
        scene->AddComponent<LuaRegister>();
        client = scene->AddComponent<LuaClientForEditor>();
    }

    static Variant Lua(std::string_view source) { return LuaState::Main()->DoString(source); }

    Handle<LuaClientForEditor> client;
};

TEST_F(LuaClientForEditorTest, StartsTheEditorsScriptAndCallsItsFunctionsByName) {
    EXPECT_EQ(Lua("return started").To<int>(), 1);

    // A described struct reaches Lua as JSON text with its quotes escaped, while a plain number
    // stays a number.
    client->CallLuaFunc("Guide.Open", Step{.id = 3, .text = "tap \"here\"", .at = {1, 0, 2.5f}});
    client->CallLuaFunc("Guide.Open", 42);
    EXPECT_EQ(Lua("return Guide.heard[1]").To<std::string>(),
              R"({"id":3,"text":"tap \"here\"","at":[1,0,2.5]})");
    EXPECT_EQ(Lua("return Guide.heard[2]").To<int>(), 42);

    // A missing function costs only a warning; an error raised inside a function comes out as
    // ScriptError.
    ExpectWarning("Lua function Guide.Close does not exist");
    client->CallLuaFunc("Guide.Close", 1);
    EXPECT_THROW(client->CallLuaFunc("Guide.Fail", 1), ScriptError);
    EXPECT_EQ(Lua("return #Guide.heard").To<int>(), 2);
}

TEST_F(LuaClientForEditorTest, TicksTheUnitsThenRunsTheQueuedActionsEveryFrame) {
    const auto counter = MakeRef<Counter>();
    ControllerManager::GetInstance()->Add("counter", counter);
    std::vector<int> ticksSeenByActions;
    // The join makes sure that the action is queued before the first frame. It must see 1 tick,
    // since the controllers go first; the other order would give 0.
    std::thread([&] {
        MainThreadActionQueue::Add([&] { ticksSeenByActions.push_back(counter->ticks); });
    }).join();

    RunFrames(3);
    EXPECT_EQ(counter->ticks, 3);
    EXPECT_EQ(ticksSeenByActions, std::vector{1});
}

TEST_F(LuaClientForEditorTest, StepsTheSkillTimelinesEveryFixedStep) {
    UseResources(
        {{"Assets/Art/SkillConfig/1.Asset",
          R"({"type": "SkillDisplayConfig", "id": 1, "delayTime": 0.1, "castList": [{}]})"}});
    const Handle<Transform> unit(&SceneObject::Create("Unit")->GetTransform());
    SkillManager& skills = *SkillManager::GetInstance();
    skills.SetSkillLimit(1);
    const auto cast = [&] { return skills.CastSkill(1, unit, nullptr, unit, {}).value(); };
    EXPECT_NE(cast(), "");
    // Only a tick ends the first timeline and makes room for another.
    EXPECT_EQ(cast(), "");
    // Half a second outlasts the configured delay of 0.1, so the only slot is free again.
    RunSeconds(0.5f);
    EXPECT_NE(cast(), "");
}

} // namespace
