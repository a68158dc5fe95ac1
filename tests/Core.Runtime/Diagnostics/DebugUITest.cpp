/*
 * Drives the debug overlay with simulated clicks, drags and keys, and judges it by the console's
 * fields, by pixels and by a reference picture. The fixture turns the overlay on and opens a 640
 * by 560 screen, which the fixed click positions rely on. The console is shared with the logging
 * code, so a test can also set its fields directly.
 */
#include "Core.Runtime/Diagnostics/DebugUI.h"

#include "../FakeGameClient.h"
#include "Core.Runtime/Diagnostics/Debug.h"
#include "Core.Runtime/Diagnostics/SystemMonitor.h"
#include "Engine/Input/Clipboard.h"
#include "Engine/Render/Painter.h"
#include "Engine/Render/Texture2D.h"
#include "GuiGestures.h"
#include "Support/Pictures.h"

namespace {

using namespace Core::Unity;
using namespace Testing;

class DebugUITest : public testing::Test {
protected:
    DebugUITest() {
        OpenScreen(640, 560);
        FakeGameClient::Install();
        Debug::GetInstance();
        console.bDebug = true;
        console.bShowGUI = true;
        RunFrames(3);
    }

    /// The top row: the console, the output switch, slow motion and the textures.
    static void ClickTopButton(int index) { ClickGui(60.0f + 124 * index, 75); }

    Debug::Console& console = Debug::GetConsole();
};

TEST_F(DebugUITest, FollowsTheSwitchAndDrawsNothingWhenOff) {
    ClickGui(20, 440);
    EXPECT_FALSE(console.bShowGUI);
    EXPECT_FALSE(SystemMonitor::Instance()->IsEnabled());
    ClickGui(20, 440);
    EXPECT_TRUE(SystemMonitor::Instance()->IsEnabled());

    console.bDebug = false;
    // The count is taken before the frame, so equality means that the frame added no draw call.
    const auto drawCalls = Painter::GetDrawCallCount();
    RunFrames();
    EXPECT_EQ(Painter::GetDrawCallCount(), drawCalls) << "the monitor goes with the overlay";
}

TEST_F(DebugUITest, ConsoleShowsItsLastLinesAndClearsTheCounters) {
    for (int i = 0; i < 30; ++i) {
        Debug::Log("old");
    }
    EXPECT_EQ(console.unSee, 30);
    // Pushed directly, these lines get chosen types and no time stamp, which would differ from the
    // reference picture on every run.
    console.lines.push_back({LOG_TYPE::LT_LOG, "普通 <b>bold</b> <i>italic</i> น้ำที่ปู่ 한국어 かな"});
    console.lines.push_back({LOG_TYPE::LT_WARN, "警告 warning"});
    console.lines.push_back({LOG_TYPE::LT_ERROR, "错误 error\n1\n2\n3\n4\n5\n6"});
    console.lines.push_back({LOG_TYPE::LT_LOG, "last"});

    ClickTopButton(0);
    ClickTopButton(1);
    ClickTopButton(2);
    EXPECT_EQ(console.unSee, 0);
    EXPECT_FALSE(console.isConsoleAuto);
    EXPECT_TRUE(MatchesReference(DrawFrame(), "DebugConsole"));

    ClickGui(4, 320);
    EXPECT_EQ(Time::GetTimeScale(), 0);
}

TEST_F(DebugUITest, TheHandleResizesTheConsole) {
    console.lines.assign(20, {LOG_TYPE::LT_LOG, "line"});
    // Far past the end, so that drawing pulls it back to the last offset, which is then kept in
    // end.
    console.scrollPosition.y = 9999;
    ClickTopButton(0);
    RunFrames(2);
    const float end = console.scrollPosition.y;

    // A taller view of the same 20 lines has less left to scroll, so the last offset falls by 100.
    PointAtGui(430, 330);
    HoldGui(true);
    PointAtGui(500, 460);
    HoldGui(false);
    RunFrames(2);
    EXPECT_EQ(console.scrollPosition.y, end - 100);
}

TEST_F(DebugUITest, TextureBrowserWrapsAround) {
    const auto newest = MakeRef<Texture2D>(Bitmap(20, 20, {0, 255, 0, 255}));
    const auto isShown = [] { return PixelIs(DrawFrame(), 110, 560 - 170, Color::Green()); };
    ClickTopButton(3);
    EXPECT_FALSE(isShown());
    // The buttons at 520 and 590 undo each other: one wraps round to the green texture, the other
    // leads away from it.
    ClickGui(520, 75);
    EXPECT_TRUE(isShown());
    ClickGui(590, 75);
    EXPECT_FALSE(isShown());
    ClickGui(520, 75);
    EXPECT_TRUE(isShown());
}

TEST_F(DebugUITest, DevicePanelReplacesTheTopRowAndCanBeCopiedFrom) {
    ClickGui(25, 25);
    // With the panel open, the click that would otherwise open the console must not reach it.
    ClickTopButton(0);
    EXPECT_FALSE(console.isShowConsole);

    // The drag selects the text that Ctrl+C then copies. Only its start is compared, as the memory
    // figure varies.
    PointAtGui(58, 12);
    HoldGui(true);
    PointAtGui(300, 300);
    HoldGui(false);
    Input::Post(KeyEvent{KeyCode::LeftControl, true});
    Input::Post(KeyEvent{KeyCode::C, true});
    RunFrames(2);
    EXPECT_TRUE(Clipboard::GetText().starts_with("分辨率:640x560,内存:")) << Clipboard::GetText();
}

} // namespace
