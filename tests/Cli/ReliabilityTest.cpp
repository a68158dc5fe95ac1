/*
 * Interrupts or spoils the installation of a package, or the download of a script update, and
 * checks what later starts make of it. The Reliability fixture packs generated files, and its
 * tests expect either a reported failure or a complete installation. The update test has its own
 * project and a local server that holds the download until the client is dead.
 */
#include "Cli/Game.h"
#include "Core.Runtime/Packaging/Zip.h"
#include "Engine/Base/Hashes.h"
#include "Engine/Os/Files.h"
#include "Support/WebServer.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <latch>

using namespace Testing;
using testing::HasSubstr, testing::Not;
namespace fs = std::filesystem;

namespace {

constexpr int fileCount = 120;
constexpr std::size_t fileSize = 100'000;
const Arguments someFrames = {"--frames", "200", "--frame-time", "0.02"};

/// A package of six parts.
class Reliability : public testing::Test {
protected:
    void SetUp() override {
        Files::Write(content + "Lua/Main.lua", "function Main() Engine.Application.Quit(7) end");
        for (int index = 0; index < fileCount; ++index) {
            // Each file repeats its own byte value, 0 to 119, so swapped contents show up in the
            // comparison.
            Files::Write(fmt::format("{}Data/{}", content, index),
                         std::string(fileSize, static_cast<char>(index)));
        }
        Zip::ZipAssets(content, game.package + "/", "SLG_", fileCount * fileSize / 6, "");
    }

    void ExpectTheNextStartToInstallEverything() {
        Program next(game.Run());
        EXPECT_EQ(next.Finish(), 7) << next.errors;
        // diff also reports files that exist on one side only, so leftovers fail too.
        EXPECT_EQ(std::system(fmt::format("diff -rq -x zip.json {} {}", content, root).c_str()), 0);
    }

    void ExpectNoInstallation(Program& run, const std::string& error) {
        EXPECT_EQ(run.Finish(), 1);
        EXPECT_THAT(run.errors, HasSubstr(error));
        EXPECT_THAT(run.out, Not(HasSubstr("InitLuaEngine!")));
        EXPECT_FALSE(Files::Exists(root + "zip.json"));
    }

    Game game;
    const std::string content = ScratchDirectory() + "/content/";
    // Built from game.data, so it must stay declared after game.
    const std::string root = game.data + "/Android/";
};

} // namespace

TEST_F(Reliability, AnInstallationThatIsKilledOrQuitAtAnyStepIsMadeAgain) {
    const std::pair<int, const char*> moments[] = {
        {SIGKILL, "jsonStr:"},        {SIGKILL, ":zipPath"},        {SIGKILL, "_alreadyAlloc"},
        {SIGKILL, "Unzip succeed!"},  {SIGKILL, "SLG_6.obbtarget"}, {SIGKILL, "Unzip Finish"},
        {SIGTERM, "SLG_3.obbtarget"},
    };
    for (const auto& [signal, line] : moments) {
        SCOPED_TRACE(line);
        Files::Write(root + "zip.json", R"({"md5": "an older package"})");
        // An installation that kept what it found would leave this file; the comparison expects
        // 100,000 bytes of value 7.
        Files::Write(root + "Data/7", "from the older package");
        Program run(game.Run());
        ASSERT_TRUE(run.WaitFor(line));
        run.Signal(signal);
        // The signal races with the run, which may also end with 1 or reach the script's Quit(7)
        // first.
        EXPECT_THAT(run.Finish(), testing::AnyOf(-SIGKILL, 1, 7));
        ExpectTheNextStartToInstallEverything();
    }
}

TEST_F(Reliability, AFullDiskIsAnErrorUntilThereIsRoom) {
    // The first limit stops the copy of a part, the second the files in it.
    for (const std::size_t limit : {std::size_t{1000}, fileSize / 2}) {
        Program run(game.Run(someFrames), limit);
        // Passing RLIMIT_FSIZE raises SIGXFSZ, which kills by default; exit code 1 shows that the
        // program reports the failed write instead.
        ExpectNoInstallation(run, "File too large");
    }
    ExpectTheNextStartToInstallEverything();
}

TEST_F(Reliability, ADamagedPackageStartsNoScripts) {
    const std::string part = game.package + "/SLG_2.obb";
    std::string bytes = Files::Read(part);

    Files::Write(part, bytes.substr(0, bytes.size() / 2));
    Program truncated(game.Run(someFrames));
    ExpectNoInstallation(truncated, "Unzip exception :");

    // Flips four bits in the complete copy, so unlike the truncated part this one keeps its size.
    bytes[60] ^= 0x55;
    Files::Write(part, bytes);
    Program corrupted(game.Run(someFrames));
    ExpectNoInstallation(corrupted, "Unzip exception :");

    // SLG_2 is still corrupted, yet the error must be the descriptor's: the first is no valid
    // JSON, the second lists no parts.
    for (const char* descriptor : {"{", R"({"zipFiles": [], "md5": "nothing"})"}) {
        Files::Write(game.package + "/zip.json", descriptor);
        Program undescribed(game.Run(someFrames));
        ExpectNoInstallation(undescribed, "zip.json failed: ");
    }
}

TEST(HotUpdate, AKilledUpdateLeavesTheOldScriptAndAFinishedOneTheNew) {
    const std::string update = "return 'new' --" + std::string(100'000, '-');
    // Declared before the server, whose callback refers to it. Once counted down it stays open, so
    // later downloads do not wait.
    std::latch killed(1);
    WebServer server(WebServer::Scheme::Https);
    server.Serve("/Version.lua", {.body = update, .halfway = [&] { return killed.wait(), true; }});
    const std::string script = fmt::format(R"(function Main()
        print("version " .. require("Version"))
        local updates = UpdateManager.GetInstance()
        updates:Init(print, error, function() Engine.Application.Quit(0) end)
        updates:BeginDownload("{}", PathUtils.GetVersionPath("Lua/Version.lua"), "file", "{}", 0)
    end)",
                                           server.GetUrl("/Version.lua"), Hashes::Md5Hex(update));
    const std::string settings =
        R"({"network": {"certificateAuthority": ")" + server.GetCertificateFile() + R"("}})";
    Game game;
    game.Pack({{"Lua/Main.lua", script},
               {"Lua/Version.lua", "return 'old'"},
               {"settings.json", settings}});

    Program first(game.Run());
    EXPECT_TRUE(first.WaitFor("file|")) << first.errors;
    first.Signal(SIGKILL);
    first.Finish();
    killed.count_down();

    // The first of these starts still loads the old script and then finishes the update; the
    // second loads the new one.
    for (const char* version : {"version old", "version new"}) {
        Program next(game.Run());
        EXPECT_EQ(next.Finish(), 0) << next.errors;
        EXPECT_THAT(next.out, HasSubstr(version));
    }
    // These are Main.lua and Version.lua; a partial download left beside them would make three.
    EXPECT_EQ(std::distance(fs::directory_iterator(game.data + "/Android/Lua"), {}), 2);
}
