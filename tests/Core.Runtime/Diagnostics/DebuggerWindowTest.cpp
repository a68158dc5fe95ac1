/*
 * Clicks through the debugger window at fixed positions on an 880 by 720 screen and checks what
 * reaches its pages and the scripts behind them. One test registers pages that record their
 * callbacks; the GmCommandTest fixture gives the command page Lua stubs that record their
 * arguments. OpenWindow has to come before the clicks, since it makes the screen and opens the
 * full window.
 */
#include "Core.Runtime/Diagnostics/DebuggerWindow.h"

#include "../FakeGameClient.h"
#include "Engine/Os/StoredSettings.h"
#include "GuiGestures.h"
#include "Scripting/LuaState.h"
#include "Support/ExpectedLog.h"
#include "Support/Pictures.h"

#include <algorithm>

namespace {

using namespace Testing;

Handle<DebuggerWindow> OpenWindow() {
    OpenScreen(880, 720);
    const auto window = SceneObject::Create()->AddComponent<DebuggerWindow>();
    RunFrames(3);
    ClickGui(360, 55);
    return window;
}

// Pages share one steps string, so the order of calls across pages can be compared as well.
class RecordingPage final : public DebuggerPage {
public:
    RecordingPage(std::string name, std::string& steps) : name(std::move(name)), steps(steps) {}

    void Initialize() override { steps += "init " + name + ";"; }
    void OnEnter() override { steps += "enter " + name + ";"; }
    void OnLeave() override { steps += "leave " + name + ";"; }
    void OnDraw(Gui&) override {}

private:
    std::string name;
    std::string& steps;
};

TEST(DebuggerWindow, PagesFormATreeAndHearOfBeingChosen) {
    const Handle<DebuggerWindow> window = OpenWindow();
    EXPECT_TRUE(window->showFullWindow);
    std::string steps;
    window->Register("Tools/a", std::make_unique<RecordingPage>("a", steps));
    window->Register("Tools/b", std::make_unique<RecordingPage>("b", steps));
    // In turn: no name, a group, a taken page, a path below a page and an empty segment. The steps
    // checked below hold no init for them, so a refused page is never initialized.
    for (const char* bad : {"", "Tools", "Tools/a", "Tools/a/c", "New//c"}) {
        EXPECT_THROW(window->Register(bad, std::make_unique<RecordingPage>(bad, steps)),
                     std::invalid_argument);
    }

    ClickGui(370, 55);
    ClickGui(120, 92);
    ClickGui(200, 55);
    EXPECT_EQ(steps, "init a;init b;enter a;leave a;enter b;leave b;");
    ClickGui(100, 55);
    EXPECT_FALSE(window->showFullWindow);
}

class GmCommandTest : public testing::Test {
protected:
    GmCommandTest() {
        // record joins its tag to the argument, so a stub called without one would raise a Lua
        // error.
        lua->DoString(R"(
            calls = {}
            local function record(tag) return function(text) table.insert(calls, tag .. text) end end
            GMModel = { ReqGmAction = record(">"), OpenGMUI = record("open"),
                        ReqGmHelp = record("help"), GetHelpMsg = function() return "#1 添加道具" end }
            Network = { SendMessage = record("send ") })");
    }

    static void OpenPage() {
        OpenWindow();
        ClickGui(300, 55);
    }

    // Empties the list, so each check sees just the calls since the last one.
    std::string TakeCalls() {
        return lua->DoString("local all = table.concat(calls, '|'); calls = {}; return all")
            .To<std::string>();
    }

    FakeGameClient& game = FakeGameClient::Install();
    // Optional so that a test can destroy the state while the page is still in use.
    std::optional<LuaState> lua{std::in_place};
};

TEST_F(GmCommandTest, ButtonsReachTheScripts) {
    OpenPage();
    EXPECT_EQ(TakeCalls(), "open");

    ClickGui(450, 190);
    const std::string troops = TakeCalls();
    EXPECT_EQ(std::ranges::count(troops, '>'), 20);
    EXPECT_TRUE(troops.starts_with(">#7 1001 10000|") && troops.ends_with("|>#7 4005 10000"));

    // The first click sends the still empty field, hence the lone > in the result; the second puts
    // the cursor there for the text.
    ClickGui(550, 385);
    ClickGui(200, 385);
    Input::Post(TextEvent{"#9 中文"});
    ClickGui(550, 385);
    ClickGui(655, 385);
    ClickGui(120, 585);
    EXPECT_EQ(TakeCalls(), ">|>#9 中文|help|send ReqAllianceBossInfo");
    EXPECT_TRUE(MatchesReference(DrawFrame(), "GmCommand"));
}

TEST_F(GmCommandTest, SwitchesActAtOnceAndOnlyTheTutorialIsStored) {
    game.SetSkipTutorial(true);
    // The stored 2 overrides the true set above when the page opens; switching on stores 1.
    StoredSettings::SetInt("skipTutorial", 2);
    OpenPage();
    EXPECT_FALSE(game.GetSkipTutorial());

    ClickGui(78, 294);
    ClickGui(250, 294);
    EXPECT_TRUE(game.GetSkipTutorial() && game.GetDisableInllegalWordsCheck());
    EXPECT_EQ(StoredSettings::GetInt("skipTutorial"), 1);
}

TEST_F(GmCommandTest, SurvivesFailingAndMissingScripts) {
    OpenPage();
    lua->DoString("function GMModel.ReqGmAction() error('refused') end");
    ExpectError("refused");
    ClickGui(120, 130);

    // The button clicked below sends a message when a state exists; without one it must log an
    // error.
    lua.reset();
    ExpectError("Can not find luaState run！！");
    ClickGui(120, 585);
}

} // namespace
