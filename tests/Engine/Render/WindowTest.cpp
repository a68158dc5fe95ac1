#include "Engine/Render/Window.h"

#include "Engine/Input/Input.h"
#include "Engine/Os/Files.h"
#include "Engine/Render/Screen.h"
#include "Props.h"
#include "Support/Directories.h"
#include "Support/Frames.h"
#include "Support/Pictures.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <cstring>

using namespace Testing;

namespace {

/// An X server of the test's own, which a window of 400 by 200 fills.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        const std::string reportTo = std::to_string(ends[1]);
        const char* const folder = ScratchDirectory().c_str();
        server = fork();
        if (server == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            execlp("Xvfb", "Xvfb", "-displayfd", reportTo.c_str(), "-screen", "0", "400x200x24",
                   "-nolisten", "tcp", "-noreset", "-fbdir", folder, nullptr);
            _exit(1);
        }
        close(ends[1]);
        std::string name = ":";
        for (char digit; read(ends[0], &digit, 1) == 1 && digit != '\n';) {
            name += digit;
        }
        close(ends[0]);
        setenv("DISPLAY", name.c_str(), true);
        setenv("SDL_VIDEODRIVER", "x11", true);
    }

    ~VirtualDisplay() {
        kill(server, SIGTERM);
        waitpid(server, nullptr, 0);
    }

    /// From the top left, out of the window dump that the server keeps its screen in.
    Color32 GetPixel(int x, int y) const {
        const std::string dump = Files::Read(ScratchDirectory() + "/Xvfb_screen0");
        const auto headerField = [&](int index) {
            uint32_t value;
            std::memcpy(&value, &dump[index * 4], 4);
            return ntohl(value);
        };
        const size_t pixels = headerField(0) + headerField(19) * 12;
        const auto* bgr =
            reinterpret_cast<const uint8_t*>(&dump[pixels + y * headerField(12) + x * 4]);
        return {bgr[2], bgr[1], bgr[0], 255};
    }

private:
    pid_t server;
};

bool Act(const std::string& commands) {
    return std::system(("xdotool " + commands).c_str()) == 0;
}

} // namespace

TEST(Window, ShowsTheStretchedFrameAndPassesOnClicksDragsAndTyping) {
    const VirtualDisplay display;
    const Window window({"Test", 400, 200});
    Screen::SetResolution(200, 100);
    AddFlatCamera()->backgroundColor = Color::Blue();
    AddSquare(Color::Red(), {-3.5f, 1.5f, 0});
    ASSERT_TRUE(RunUntil([&] { return display.GetPixel(45, 45) == Color32{255, 0, 0, 255}; }));
    EXPECT_EQ(display.GetPixel(390, 190), (Color32{0, 0, 255, 255}));

    ASSERT_TRUE(Act("mousemove 100 149 click 3"));
    ASSERT_TRUE(RunUntil([] { return Input::GetMouseButtonDown(1); }));
    EXPECT_EQ(Input::GetMousePosition(), (Vector2{50, 25}));

    ASSERT_TRUE(Act("mousedown 1 mousemove 300 99"));
    ASSERT_TRUE(RunUntil([] { return Input::GetMousePosition() == Vector2{150, 50}; }));
    EXPECT_TRUE(Input::GetMouseButton(0));
    ASSERT_TRUE(Act("mouseup 1 click 4"));
    ASSERT_TRUE(RunUntil([] { return Input::GetMouseScrollDelta().y == 1; }));
    EXPECT_FALSE(Input::GetMouseButton(0));

    ASSERT_TRUE(Act("type 'Hello, 5'") && Act("key F2"));
    std::string typed;
    ASSERT_TRUE(RunUntil([&] {
        typed += Input::GetInputString();
        return Input::GetKeyDown(KeyCode::F2);
    }));
    EXPECT_EQ(typed, "Hello, 5");
}

TEST(Window, DrawsAFrameOfItsOwnSizeStraightInAndLetsCapturesReadItBeforeShowingIt) {
    const VirtualDisplay display;
    const Window window({"Test", 400, 200});
    AddFlatCamera()->backgroundColor = Color::Blue();
    const Handle<SpriteRenderer> square = AddSquare(Color::Red(), {-3.5f, 1.5f, 0});

    // Straight in, through a copy, and straight in again.
    for (const auto& [width, color] : {std::pair(400, Color::Red()), std::pair(200, Color::Green()),
                                       std::pair(400, Color::White())}) {
        Screen::SetResolution(width, width / 2);
        EXPECT_EQ(Screen::GetTarget()->IsWindow(), width == 400) << width;
        square->color = color;
        const std::string shot = fmt::format("{}/{}.png", ScratchDirectory(), width);
        Screen::CaptureToFile(shot);
        RunFrames(1);
        EXPECT_TRUE(PixelIs(Bitmap::Decode(Files::Read(shot)), width / 16, width * 7 / 16, color))
            << width;
        EXPECT_TRUE(RunUntil([&] { return display.GetPixel(25, 25) == Color32::From(color); }))
            << width;
    }
}

TEST(Window, WithoutADisplayItPointsToHeadlessInOneLine) {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        unsetenv(variable);
    }
    EXPECT_THAT(
        [] {
            Window({"Test", 64, 64});
        },
        testing::ThrowsMessage<std::runtime_error>(
            testing::MatchesRegex("there is no display[^\n]*--headless[^\n]*")));
}
