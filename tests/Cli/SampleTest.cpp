// Plays the sample game through as its own package: a driver from tests/Cli/Sample joins a copy of
// the project and runs once `Main` has started the game.
#include "Cli/Game.h"
#include "Engine/Base/Strings.h"
#include "Engine/Os/Files.h"
#include "Support/VirtualDisplay.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>

using namespace Testing;
using testing::HasSubstr, testing::Not;

namespace {

namespace fs = std::filesystem;

/// The sample, packed with the driver `tests/Cli/Sample/{driver}.lua`, which runs as a coroutine
/// once the sample's Main has returned, and with the figures it may take there.
Game PackSample(const std::string& driver) {
    Game game;
    fs::copy(SourceDirectory() + "/sample", game.project, fs::copy_options::recursive);
    fs::rename(game.project + "/Lua/Main.lua", game.project + "/Lua/Sample.lua");
    const std::string main = fmt::format(R"lua(require("Sample")
local start = Main
function Main()
    start()
    StartCoroutine(require("{}"))
end
)lua",
                                         driver);
    const std::string drivers = SourceDirectory() + "/tests/Cli/Sample/";
    const int code = game.Pack({{"Lua/Main.lua", main},
                                {"Lua/" + driver + ".lua", Files::Read(drivers + driver + ".lua")},
                                {"Lua/Figures.lua", Files::Read(drivers + "Figures.lua")}});
    EXPECT_EQ(code, 0) << game.packErrors;
    return game;
}

// The one line that the host logs at every start, before any script runs: the push-messaging
// check reports its result to scripts that are not there yet.
constexpr const char* hostStartUpWarning =
    "Can not find luaState to call functionDeviceModel.OnDeviceEvent\n";

/// Each start prints these once, not once for each of the steps that make up the work.
void ExpectOneStart(const std::string& out) {
    for (const char* line : {"Register lua type cost time: ", "NetworkManager was destroy\n",
                             "Could not resolve all Firebase dependencies: NoSuchService\n"}) {
        EXPECT_EQ(Strings::Split(out, line).size(), 2) << line;
    }
}

/// A run of the game in a window of 1280 by 720, as a virtual display shows it.
Arguments InAWindow(const Game& game) {
    return {"run", game.package, "--data", game.data, "--size", "1280x720", "--frames", "3000"};
}

std::string WithoutStartUpWarning(std::string errors) {
    if (const std::size_t at = errors.find(hostStartUpWarning); at != std::string::npos) {
        errors.erase(at, std::string_view(hostStartUpWarning).size());
    }
    return errors;
}

} // namespace

TEST(Sample, PlaysThroughWithoutAWarningAndUnpacksOnlyOnTheFirstStart) {
    const Game game = PackSample("PlayThrough");
    Arguments run = {"run", game.package, "--headless", "--data", game.data};
    run.insert(run.end(), {"--size", "1600x900", "--frames", "3000", "--frame-time", "0.02"});

    Program first(run);
    EXPECT_EQ(first.Finish(), 0);
    EXPECT_THAT(first.out, HasSubstr("Unzip Finish"));
    EXPECT_THAT(first.out, HasSubstr("The connection came back"));
    EXPECT_THAT(first.out, HasSubstr("Played through"));
    EXPECT_EQ(WithoutStartUpWarning(first.errors), "");
    ExpectOneStart(first.out);

    Program second(run);
    EXPECT_EQ(second.Finish(), 0);
    EXPECT_THAT(second.out, Not(HasSubstr("[Unzip]")));
    EXPECT_THAT(second.out, HasSubstr("Played through"));
    EXPECT_EQ(WithoutStartUpWarning(second.errors), "");
}

TEST(Sample, TheWheelScrollsTheRosterInAWindowWhereverThePointerIs) {
    const VirtualDisplay display(1280, 720);
    const Game game = PackSample("ReportScrolling");
    Program run(InAWindow(game));
    ASSERT_TRUE(run.WaitFor("The roster is in")) << run.errors;

    // The list's view spans 280 to 1000 across and 120 to 676 down. A notch moves it 30 units and
    // a row is 92: 103 notches at each point pass a third of a hundred rows, gaps and all.
    const std::pair<const char*, const char*> steps[] = {
        {"400 200", "row 33\n"}, {"640 400", "row 67\n"}, {"900 620", "row 100\n"}};
    for (const auto& [point, reached] : steps) {
        ASSERT_TRUE(
            VirtualDisplay::Act(fmt::format("mousemove {} click --repeat 103 --delay 8 5", point)));
        ASSERT_TRUE(run.WaitFor(reached)) << "stuck before " << reached << " at " << point;
    }
    ASSERT_TRUE(VirtualDisplay::Act("click --repeat 340 --delay 8 4"));
    ASSERT_TRUE(run.WaitFor("Back at the top"));

    run.Signal(SIGTERM);
    EXPECT_EQ(run.Finish(), 0);
    EXPECT_THAT(run.out, Not(HasSubstr("The list moved by itself")));
    ExpectOneStart(run.out);
    // With or without a sound device, the sound libraries keep quiet.
    EXPECT_THAT(run.errors, Not(HasSubstr("ALSA")));
    EXPECT_THAT(run.errors, Not(HasSubstr("AL lib")));
}

TEST(Sample, TheFirstRunHintHoldsTheRosterAndTheChatWhateverTheNewPlayerTries) {
    const VirtualDisplay display(1280, 720);
    const Game game = PackSample("ReportHint");
    Program run(InAWindow(game));
    ASSERT_TRUE(run.WaitFor("The hint is up")) << run.errors;

    // The first hero's row, in the hole, spans 280 to 1000 across and 120 to 204 down. The wheel
    // and a drag from the row go through the hole; the roster must not move for either, nor the
    // chat open for its key.
    ASSERT_TRUE(VirtualDisplay::Act("mousemove 640 160 click --repeat 6 --delay 30 5"));
    ASSERT_TRUE(run.WaitFor("The wheel turned 6 notches"));
    ASSERT_TRUE(VirtualDisplay::Act(
        "mousedown 1 sleep 0.1 mousemove 640 100 sleep 0.1 mousemove 640 40 sleep 0.1 mouseup 1"));
    ASSERT_TRUE(run.WaitFor("Released 1 times"));
    ASSERT_TRUE(VirtualDisplay::Act("key c"));
    ASSERT_TRUE(run.WaitFor("Key C"));

    // And a tap in the hole still reaches the first hero.
    ASSERT_TRUE(VirtualDisplay::Act("mousemove 640 160 sleep 0.1 click 1"));
    ASSERT_TRUE(run.WaitFor("hero reached the field")) << run.out;
    run.Signal(SIGTERM);
    EXPECT_EQ(run.Finish(), 0);
    EXPECT_THAT(run.out, HasSubstr("The first hero reached the field"));
    EXPECT_THAT(run.out, Not(HasSubstr("The roster moved under the hint")));
    EXPECT_THAT(run.out, Not(HasSubstr("The chat opened under the hint")));
    EXPECT_EQ(WithoutStartUpWarning(run.errors), "");
}

TEST(Sample, TheWheelZoomsTheMapOutAndItsMarkersGrowWithIt) {
    const VirtualDisplay display(1280, 720);
    const Game game = PackSample("ReportZoom");
    Program run(InAWindow(game));
    ASSERT_TRUE(run.WaitFor("The map is in")) << run.errors;
    // Each notch down draws two virtual fingers together: the view widens, then the camera rises.
    ASSERT_TRUE(VirtualDisplay::Act("mousemove 640 400 click --repeat 30 --delay 20 5"));
    ASSERT_TRUE(run.WaitFor("The marker grew")) << run.out;
    EXPECT_EQ(run.Finish(), 0) << run.errors;
}
