/*
 * Tests the command line from outside. A Game packs a small project, a Program runs with given
 * arguments, and the test then looks at the exit code, the two output streams, the files left
 * behind and sometimes a picture of the screen. The scripts mostly end their own run with a chosen
 * exit code, which shows that they ran. Runs that share a Game share its package and data folder,
 * so the order of steps within a test matters.
 */
#include "Cli/Game.h"
#include "Engine/Os/Files.h"
#include "Engine/Render/Bitmap.h"
#include "Support/VirtualDisplay.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

using namespace Testing;
using testing::HasSubstr, testing::Not;

namespace {

// The frame limit ends a run whose script does not quit by itself.
const Arguments someFrames = {"--frames", "200", "--frame-time", "0.02"};

/// Whether the on-screen console shows a line of an error.
bool ShowsAnError(const Bitmap& screen) {
    constexpr Color32 errorText{255, 26, 51, 255};
    constexpr int tolerance = 12;
    int count = 0;
    for (const Color32 pixel : screen.GetPixels()) {
        // Adds 1 when all three channels are near enough. A pixel of 250, 30, 60 counts, being off
        // by 5, 4 and 9; one of 240, 26, 51 does not, as its red is off by 15.
        count += std::abs(pixel.r - errorText.r) <= tolerance &&
                 std::abs(pixel.g - errorText.g) <= tolerance &&
                 std::abs(pixel.b - errorText.b) <= tolerance;
    }
    // A few stray pixels of a similar red are not yet a line of text.
    return count > 100;
}

// The parameter is the value given to `--platform`.
class OnEachPlatform : public testing::TestWithParam<std::string> {};

} // namespace

TEST_P(OnEachPlatform, ALoneMainScriptIsInstalledOnceAndRuns) {
    Game game;
    ASSERT_EQ(game.Pack({{"Lua/Main.lua",
                          "function Main() print('one') Engine.Application.Quit(7) end"}}),
              0);
    const Arguments run = game.Run({"--platform", GetParam()});
    // The editor is expected to run without unpacking the package first; the other three install
    // it.
    const bool installs = GetParam() != "editor";

    Program first(run);
    EXPECT_EQ(first.Finish(), 7) << first.errors;
    EXPECT_THAT(first.out, HasSubstr("one\n"));
    // A text that is missing is found at `npos`, the largest position. In the editor the
    // comparison is therefore false, which is what `installs` asks for; elsewhere the unpacking
    // must come before the script's output.
    EXPECT_EQ(first.out.find("Unzip Finish") < first.out.find("one\n"), installs);
    EXPECT_EQ(Files::Exists(game.data + "/Android/zip.json"), installs);

    // A marker in the version root. It has to survive a second run of the same package and vanish
    // once the package has changed.
    const std::string update = game.data + (installs ? "/Android" : "/Editor") + "/Lua/Update.lua";
    Files::Write(update, "");
    Program second(run);
    EXPECT_EQ(second.Finish(), 7);
    EXPECT_THAT(second.out, Not(HasSubstr("[Unzip]")));
    EXPECT_TRUE(Files::Exists(update));

    // The other exit code makes the script differ, and shows below that the new one ran and not
    // the installed one.
    ASSERT_EQ(game.Pack({{"Lua/Main.lua", "function Main() Engine.Application.Quit(8) end"}}), 0);
    EXPECT_EQ(Program(run).Finish(), 8);
    EXPECT_FALSE(Files::Exists(update)) << "a new package starts from an empty version root";
}

INSTANTIATE_TEST_SUITE_P(Run, OnEachPlatform,
                         testing::Values("desktop", "android", "ios", "editor"),
                         [](const auto& info) { return info.param; });

TEST(Run, WithoutDataEachPackageHasAFolderOfItsOwnNamedInTheFirstLine) {
    const std::string shared = ScratchDirectory() + "/shared";
    // The programs started below inherit this. No `--data` is passed, so the data folder has to
    // come from here.
    setenv("XDG_DATA_HOME", shared.c_str(), true);
    Game first;
    Game second;
    // Gives the second package another folder name than the first, so that their data can be told
    // apart.
    second.package = ScratchDirectory() + "/hello.package";
    for (const auto& [game, code] : {std::pair{&first, 7}, {&second, 8}}) {
        const std::string main =
            fmt::format("function Main() Engine.Application.Quit({}) end", code);
        ASSERT_EQ(game->Pack({{"Lua/Main.lua", main}}), 0);
    }
    const auto start = [](const Game& game, int code) {
        // The trailing slash checks that the package's name is still found when the path ends in
        // one.
        Program run(
            {"run", game.package + "/", "--headless", "--frames", "50", "--frame-time", "0.02"});
        EXPECT_EQ(run.Finish(), code) << run.errors;
        return run.out;
    };

    const std::string out = start(first, 7);
    EXPECT_THAT(out.substr(0, out.find('\n')), HasSubstr(shared + "/brackenfell/package #1"));
    EXPECT_THAT(out, HasSubstr("Unzip Finish"));
    EXPECT_THAT(start(second, 8), HasSubstr("Unzip Finish"));
    // The second game ran in between. If both used one folder, the first would have to unpack
    // again here.
    EXPECT_THAT(start(first, 7), Not(HasSubstr("[Unzip]")));
    EXPECT_TRUE(Files::Exists(shared + "/brackenfell/hello.package/Android/zip.json"));
}

TEST(Run, TheExitCodeTellsWhetherMainReturned) {
    // Script, exit code and a part of the expected error. A Main that returns or quits the game
    // gives 0; an error while it runs, a syntax error and a missing Main each give 1.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"function Main() end", 0, ""},
        {"function Main() GameMain.Get():QuitGame() end", 0, ""},
        {"function Main() error('broken') end", 1, "Main.lua:1: broken"},
        {"function Main(", 1, "Main.lua:1:"},
        {"", 1, "no global function Main"},
    };
    Game game;
    for (const auto& [script, code, error] : cases) {
        ASSERT_EQ(game.Pack({{"Lua/Main.lua", script}}), 0);
        Program run(game.Run(someFrames));
        EXPECT_EQ(run.Finish(), code) << script;
        EXPECT_THAT(run.errors, HasSubstr(error));
    }

    // Ended before any script ran: one line says why, and there were no scripts to tell of the
    // quit.
    Program early(game.Run({"--frames", "1"}));
    EXPECT_EQ(early.Finish(), 1);
    EXPECT_EQ(early.errors, "The run ended before Main had returned, so it exits with 1\n");
}

TEST(Run, AFailedStartIsShownOnTheScreenUntilTheWindowCloses) {
    Game game;
    ASSERT_EQ(game.Pack({{"Lua/Main.lua", "function Main() error('broken') end"}}), 0);
    const std::string picture = ScratchDirectory() + "/failure.png";

    // Without a window there is no one to read it, so the run ends once a frame has shown it.
    const Arguments run = {"run", game.package, "--data", game.data, "--size", "1280x720"};
    // The 3000 frames are only an upper limit for a run that should end by itself.
    Arguments headlessRun = run;
    headlessRun.insert(headlessRun.end(), {"--headless", "--screenshot", picture, "--frames",
                                           "3000", "--frame-time", "0.02"});
    Program headless(headlessRun);
    EXPECT_EQ(headless.Finish(), 1);
    EXPECT_THAT(headless.errors, HasSubstr("Main.lua:1: broken\nstack traceback:"));
    EXPECT_TRUE(ShowsAnError(Bitmap::Decode(Files::Read(picture))));

    // Must exist before the windowed program starts, which needs a display to open its window on.
    const VirtualDisplay display(1280, 720);
    Program windowed(run);
    // The traceback in the error stream shows that the start has failed; the picture may follow
    // later.
    ASSERT_TRUE(windowed.WaitFor("stack traceback:"));
    bool shown = false;
    // The program draws on its own clock; this only waits for it.
    for (int look = 0; look < 200 && !shown; ++look) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        shown = ShowsAnError(display.Capture());
    }
    EXPECT_TRUE(shown);
    windowed.Signal(SIGTERM);
    // The failed start decides the code: a signal after a good start gives 0.
    EXPECT_EQ(windowed.Finish(), 1);
}

TEST(Run, SettingsAssetsAndTheCappedScreenReachTheGame) {
    Game game;
    // A failed assert is an error in Main, so it would turn the exit code into 1. The script sees
    // the full width of 2400 although the picture is smaller, and `z` is the third number of the
    // setting.
    const char* script = R"(function Main()
        assert(GameMain.Get().cityFov.z == 3 and GameMain.Get().DeviceScreenW == 2400)
        ResourceHelper.GetInstance():Setup()
        assert(ResourceHelper.GetInstance():LoadGameObject("Assets/Hero.prefab"))
        Engine.Application.Quit(0)
    end)";
    ASSERT_EQ(game.Pack({{"Lua/Main.lua", script},
                         {"Assets/Hero.prefab", "{}"},
                         {"settings.json", R"({"switches": {"cityFov": [1, 2, 3]}})"}}),
              0);
    const std::string picture = ScratchDirectory() + "/last.png";

    for (const char* platform : {"desktop", "editor"}) {
        // The data path goes up and down again and ends in a slash, so it must work in that form
        // too.
        Program run({"run", game.package, "--headless", "--data", game.data + "/../data/", "--size",
                     "2400x1080", "--platform", platform, "--screenshot", picture, "--frames",
                     "200", "--frame-time", "0.1"});
        ASSERT_EQ(run.Finish(), 0) << run.errors;
        const Bitmap last = Bitmap::Decode(Files::Read(picture));
        // The height is capped at 720 and the width keeps the ratio: 1080 to 720 is two thirds,
        // and two thirds of 2400 are 1600.
        EXPECT_EQ(std::pair(last.GetWidth(), last.GetHeight()), std::pair(1600, 720));
    }
}

TEST(Run, TheProjectsOwnBuiltinFilesHideTheHosts) {
    Game game;
    // The resource is asked for without the extension that its file has in the project.
    const char* script = R"(function Main()
        print(Engine.BuiltinResources.Load("emoji", Engine.TextAsset).text)
        Engine.Application.Quit(0)
    end)";
    ASSERT_EQ(game.Pack({{"Lua/Main.lua", script}, {"builtin/emoji.txt", "the game's table"}}), 0);
    for (const char* platform : {"desktop", "editor"}) {
        Program run(game.Run({"--platform", platform}));
        EXPECT_EQ(run.Finish(), 0) << run.errors;
        EXPECT_THAT(run.out, HasSubstr("the game's table\n")) << platform;
    }
}

TEST(Run, ASignalIsAnOrdinaryQuit) {
    Game game;
    // Main reads the stored count and the quit handler stores one more, so the next run can tell
    // whether the handler ran.
    const char* script = R"(
        LuaGame = { OnApplicationQuit = function() Engine.StoredSettings.SetInt("quits", quits + 1) end }
        function Main()
            quits = Engine.StoredSettings.GetInt("quits")
            print("running after " .. quits)
        end)";
    ASSERT_EQ(game.Pack({{"Lua/Main.lua", script}}), 0);

    int quits = 0;
    for (const int signal : {SIGINT, SIGTERM}) {
        // Has no frame limit, so only the signal ends it.
        Program run(game.Run());
        // A signal sent before Main had run would test an early end instead.
        ASSERT_TRUE(run.WaitFor("running after ")) << run.errors;
        run.Signal(signal);
        EXPECT_EQ(run.Finish(), 0);
        // The first run prints 0 and the second 1, which proves that SIGINT led to the handler and
        // that the setting was saved.
        EXPECT_THAT(run.out, HasSubstr("running after " + std::to_string(quits++)));
        EXPECT_THAT(run.errors, Not(HasSubstr("LuaGame")));
    }
}

TEST(Run, WrongUsageIsExplained) {
    const std::string folder = ScratchDirectory();
    // Among them are a missing and an unknown command, a size without a height, a width of zero,
    // and `nan`, which parses as a number but is no usable frame time.
    const Arguments cases[] = {
        {},
        {"play"},
        {"pack", folder},
        {"run", folder + "/missing"},
        {"run", folder, "--platform", "console"},
        {"run", folder, "--size", "100"},
        {"run", folder, "--size", "0x100"},
        {"run", folder, "--frames", "-1"},
        {"run", folder, "--frame-time", "nan"},
    };
    for (const Arguments& arguments : cases) {
        Program run(arguments);
        // Code 2 sets wrong usage apart from a run that failed, which gives 1.
        EXPECT_EQ(run.Finish(), 2) << testing::PrintToString(arguments);
        EXPECT_NE(run.errors, "");
    }
}

TEST(Run, WithoutADisplayItSaysSoInOneLineAndPointsToHeadless) {
    Game game;
    ASSERT_EQ(game.Pack({{"Lua/Main.lua", "function Main() end"}}), 0);
    // Clears what could lead to a display or choose a video driver. The variables stay unset for
    // the rest of this test process.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        unsetenv(variable);
    }
    Program run({"run", game.package, "--data", game.data, "--frames", "1"});
    EXPECT_EQ(run.Finish(), 1);
    EXPECT_THAT(run.errors, HasSubstr("--headless"));
    EXPECT_EQ(std::ranges::count(run.errors, '\n'), 1) << run.errors;
}

TEST(Pack, ABrokenProjectLeavesTheEarlierPackageAsItWas) {
    Game game;
    // With no main script the pack fails, and it must not leave even an empty package folder.
    EXPECT_EQ(game.Pack({{"Lua/Other.lua", ""}}), 1);
    EXPECT_THAT(game.packErrors, HasSubstr("Lua/Main.lua"));
    EXPECT_FALSE(std::filesystem::exists(game.package));

    // A file that packing did not make; it has to outlast both the good pack and the failed ones.
    Files::Write(game.package + "/notes.txt", "not ours");
    ASSERT_EQ(game.Pack({{"Lua/Main.lua", "function Main() end"}}), 0);
    const std::string descriptor = Files::Read(game.package + "/zip.json");

    for (const char* broken : {"Assets/Hero.prefab", "settings.json"}) {
        // Only the broken file is passed, since the project keeps its files between packs. A lone
        // brace is not valid JSON.
        EXPECT_EQ(game.Pack({{broken, "{"}}), 1);
        EXPECT_THAT(game.packErrors, HasSubstr(broken));
        // Otherwise the next round would still find this file broken and might name it instead.
        Files::Remove(game.project + "/" + broken);
    }
    EXPECT_EQ(Files::Read(game.package + "/zip.json"), descriptor);
    // The count includes the foreign note and the descriptor, and would reveal leftovers of a
    // failed pack.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(game.package), {}), 3);
    EXPECT_EQ(Program(game.Run(someFrames)).Finish(), 0);
}
