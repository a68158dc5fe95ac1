// Plays the sample game through, headless, as its own package: tests/Cli/Sample/PlayThrough.lua
// joins a copy of the project and drives it once `Main` has started it.
#include "Cli/Game.h"
#include "Engine/Os/Files.h"

#include <gmock/gmock.h>

#include <filesystem>

using namespace Testing;
using testing::HasSubstr, testing::Not;

namespace {

namespace fs = std::filesystem;

// The sample's Main, then the driver.
constexpr const char* drivingMain = R"lua(require("Sample")
local start = Main
function Main()
    start()
    StartCoroutine(require("PlayThrough"))
end
)lua";

// The one line that the host logs at every start, before any script runs: the push-messaging
// check reports its result to scripts that are not there yet.
constexpr const char* hostStartUpWarning =
    "Can not find luaState to call functionDeviceModel.OnDeviceEvent\n";

std::string WithoutStartUpWarning(std::string errors) {
    if (const std::size_t at = errors.find(hostStartUpWarning); at != std::string::npos) {
        errors.erase(at, std::string_view(hostStartUpWarning).size());
    }
    return errors;
}

} // namespace

TEST(Sample, PlaysThroughWithoutAWarningAndUnpacksOnlyOnTheFirstStart) {
    Game game;
    fs::copy(SourceDirectory() + "/sample", game.project, fs::copy_options::recursive);
    fs::rename(game.project + "/Lua/Main.lua", game.project + "/Lua/Sample.lua");
    ASSERT_EQ(game.Pack({{"Lua/Main.lua", drivingMain},
                         {"Lua/PlayThrough.lua",
                          Files::Read(SourceDirectory() + "/tests/Cli/Sample/PlayThrough.lua")}}),
              0)
        << game.packErrors;
    Arguments run = {"run", game.package, "--headless", "--data", game.data};
    run.insert(run.end(), {"--size", "1600x900", "--frames", "3000", "--frame-time", "0.02"});

    Program first(run);
    EXPECT_EQ(first.Finish(), 0);
    EXPECT_THAT(first.out, HasSubstr("Unzip Finish"));
    EXPECT_THAT(first.out, HasSubstr("The connection came back"));
    EXPECT_THAT(first.out, HasSubstr("Played through"));
    EXPECT_EQ(WithoutStartUpWarning(first.errors), "");

    Program second(run);
    EXPECT_EQ(second.Finish(), 0);
    EXPECT_THAT(second.out, Not(HasSubstr("[Unzip]")));
    EXPECT_THAT(second.out, HasSubstr("Played through"));
    EXPECT_EQ(WithoutStartUpWarning(second.errors), "");
}
