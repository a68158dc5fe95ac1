/*
 * Runs the window on a virtual display and checks it from both sides: what the display shows
 * against what was rendered, and what pointer and keyboard do against what Input reports. Results
 * may take some frames to arrive, so the tests run the loop until the expected state appears. The
 * display is declared before the window, so it exists first and outlives it.
 */
#include "Engine/Render/Window.h"

#include "Engine/Input/Input.h"
#include "Engine/Os/Files.h"
#include "Engine/Render/Screen.h"
#include "Props.h"
#include "Support/Directories.h"
#include "Support/Frames.h"
#include "Support/Pictures.h"
#include "Support/VirtualDisplay.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

using namespace Testing;

TEST(Window, ShowsTheStretchedFrameAndPassesOnClicksDragsAndTyping) {
    const VirtualDisplay display(400, 200);
    const Window window({"Test", 400, 200});
    Screen::SetResolution(200, 100);
    AddFlatCamera()->backgroundColor = Color::Blue();
    AddSquare(Color::Red(), {-3.5f, 1.5f, 0});
    // The 200 by 100 frame is doubled to fill the window. Display captures count rows from the
    // top, so the square above the centre shows up near the top left.
    ASSERT_TRUE(RunUntil([&] { return display.Capture().At(45, 45) == Color32{255, 0, 0, 255}; }));
    EXPECT_EQ(display.Capture().At(390, 190), (Color32{0, 0, 255, 255}));

    // X numbers the right button 3, Input numbers it 1. Row 149 from the top is row 50 from the
    // bottom, and halving (100, 50) gives (50, 25).
    ASSERT_TRUE(VirtualDisplay::Act("mousemove 100 149 click 3"));
    ASSERT_TRUE(RunUntil([] { return Input::GetMouseButtonDown(1); }));
    EXPECT_EQ(Input::GetMousePosition(), (Vector2{50, 25}));

    ASSERT_TRUE(VirtualDisplay::Act("mousedown 1 mousemove 300 99"));
    ASSERT_TRUE(RunUntil([] { return Input::GetMousePosition() == Vector2{150, 50}; }));
    EXPECT_TRUE(Input::GetMouseButton(0));
    // X reports a wheel step upwards as button 4.
    ASSERT_TRUE(VirtualDisplay::Act("mouseup 1 click 4"));
    ASSERT_TRUE(RunUntil([] { return Input::GetMouseScrollDelta().y == 1; }));
    EXPECT_FALSE(Input::GetMouseButton(0));

    ASSERT_TRUE(VirtualDisplay::Act("type 'Hello, 5'") && VirtualDisplay::Act("key F2"));
    std::string typed;
    ASSERT_TRUE(RunUntil([&] {
        // The input string covers one frame only, so it is gathered over the frames until F2 marks
        // the end.
        typed += Input::GetInputString();
        return Input::GetKeyDown(KeyCode::F2);
    }));
    EXPECT_EQ(typed, "Hello, 5");
}

TEST(Window, DrawsAFrameOfItsOwnSizeStraightInAndLetsCapturesReadItBeforeShowingIt) {
    const VirtualDisplay display(400, 200);
    const Window window({"Test", 400, 200});
    AddFlatCamera()->backgroundColor = Color::Blue();
    const Handle<SpriteRenderer> square = AddSquare(Color::Red(), {-3.5f, 1.5f, 0});

    // Straight in, through a copy, and straight in again.
    for (const auto& [width, color] : {std::pair(400, Color::Red()), std::pair(200, Color::Green()),
                                       std::pair(400, Color::White())}) {
        Screen::SetResolution(width, width / 2);
        // Only a frame as large as the window can be drawn straight into it. At 200 wide the
        // target must be a separate one.
        EXPECT_EQ(Screen::GetTarget()->IsWindow(), width == 400) << width;
        square->color = color;
        const std::string shot = fmt::format("{}/{}.png", ScratchDirectory(), width);
        Screen::CaptureToFile(shot);
        RunFrames(1);
        // Captured files count rows from the bottom: at width 400 this is (25, 175), about the
        // same place as (25, 25) on the display below.
        EXPECT_TRUE(PixelIs(Bitmap::Decode(Files::Read(shot)), width / 16, width * 7 / 16, color))
            << width;
        EXPECT_TRUE(RunUntil([&] { return display.Capture().At(25, 25) == Color32::From(color); }))
            << width;
    }
}

TEST(Window, WithoutADisplayItPointsToHeadlessInOneLine) {
    // SDL_VIDEODRIVER could choose a driver that needs no display, so it has to go as well.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        unsetenv(variable);
    }
    // The pattern must match the whole message and admits no line break, so a message of two lines
    // fails.
    EXPECT_THAT(
        [] {
            Window({"Test", 64, 64});
        },
        testing::ThrowsMessage<std::runtime_error>(
            testing::MatchesRegex("there is no display[^\n]*--headless[^\n]*")));
}
