#include "Core.Runtime/Packaging/UpdateManager.h"

#include "Core.Runtime/Frame/MainThreadActionQueue.h"
#include "Engine/Base/Hashes.h"
#include "Engine/Base/Strings.h"
#include "Engine/Os/Files.h"
#include "Engine/Scene/Loop.h"
#include "Support/Directories.h"
#include "Support/Frames.h"
#include "Support/WebServer.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <latch>

using namespace Testing;
using testing::Each, testing::IsEmpty, testing::MatchesRegex;

namespace {

class UpdateManagerThreaded : public testing::Test {
protected:
    void SetUp() override { Loop::Add(Stage::Input, &MainThreadActionQueue::Process); }

    void Init() {
        manager->Init([this](const std::string& text) { progress.push_back(text); },
                      [this](const std::string& text) { results.push_back(text); },
                      [this](const std::string& text) { results.push_back(text); });
    }

    std::string AwaitResult() {
        EXPECT_TRUE(RunUntil([&] { return !results.empty(); }));
        RunFrames(2);
        return Strings::Join(std::exchange(results, {}), "\n");
    }

    std::ptrdiff_t CountFiles() const {
        return std::distance(std::filesystem::directory_iterator(folder), {});
    }

    const Ref<UpdateManager> manager = UpdateManager::GetInstance();
    const std::string folder = ScratchDirectory() + "/Lua/";
    const std::string target = folder + "a.lua";
    std::latch release{1};
    WebServer server;
    const WebServer::Reply heldReply{.body = "new script",
                                     .halfway = [this] { return release.wait(), true; }};
    std::vector<std::string> progress;
    std::vector<std::string> results;
};

} // namespace

TEST_F(UpdateManagerThreaded, ReportsProgressAndCompletion) {
    const std::string md5 = Strings::ToUpper(Hashes::Md5Hex("new script"));
    server.Serve("/a", {"new script"});
    server.Serve("/chunked", {.body = "chunks", .announceLength = false});

    manager->BeginDownload(server.GetUrl("/a"), target, "Lua/a.lua", md5, 99);
    Init();
    EXPECT_EQ(AwaitResult(), "Lua/a.lua|" + md5 + "|99");
    EXPECT_EQ(progress.back(), "Lua/a.lua|10|10");
    EXPECT_EQ(Files::Read(target), "new script");

    manager->BeginDownload(server.GetUrl("/chunked"), target, "a|b", "v2", 6);
    EXPECT_EQ(AwaitResult(), "a|b|v2|6");
    EXPECT_EQ(progress.back(), "a|b|6|-1");
}

TEST_F(UpdateManagerThreaded, EveryFailureIsOneTextAndKeepsTheOldFile) {
    Files::Write(target, "old script");
    server.Serve("/a", {"new script"});
    server.Serve("/cut", {.body = "new script", .halfway = [] { return false; }});
    server.Serve("/unchanged", {"", 304});
    const std::string good = server.GetUrl("/a");
    const std::array<std::string, 3> cases[] = {
        {good, target, Hashes::Md5Hex("another script")},
        {server.GetUrl("/cut"), target},
        {server.GetUrl("/missing"), target},
        {server.GetUrl("/unchanged"), target},
        {WebServer::GetRefusingUrl(), target},
        {"http://", target},
        {good, folder + "../Lua/a.lua"},
        {good, target + "/below-a-file"},
        {good, folder},
        {good, ""},
    };
    Init();
    for (const auto& [url, path, md5] : cases) {
        manager->BeginDownload(url, path, "a", md5, 10);
        EXPECT_THAT(AwaitResult(), MatchesRegex("FAILED\\|[^\n]+")) << url << " to " << path;
        EXPECT_EQ(Files::Read(target), "old script");
        EXPECT_EQ(CountFiles(), 1);
    }
}

TEST_F(UpdateManagerThreaded, ABodyLongerThanTheGivenSizeFailsAtOnce) {
    Files::Write(target, "old script");
    server.Serve("/announced", {"new script"});
    server.Serve("/endless", {.body = std::string(4 << 20, 'x'), .announceLength = false});
    Init();
    for (const char* path : {"/announced", "/endless"}) {
        manager->BeginDownload(server.GetUrl(path), target, "a", "", 5);
        EXPECT_EQ(AwaitResult(), "FAILED|a is longer than its 5 bytes");
        EXPECT_EQ(Files::Read(target), "old script");
        EXPECT_EQ(CountFiles(), 1);
    }
    EXPECT_THAT(progress, IsEmpty());
}

TEST_F(UpdateManagerThreaded, DownloadsOutliveOnFinishAndTheirResultsWaitForInit) {
    server.Serve("/a", heldReply);
    Init();
    // Two at once to one target must not write into one temporary file.
    manager->BeginDownload(server.GetUrl("/a"), target, "a", "", 10);
    manager->BeginDownload(server.GetUrl("/a"), target, "a", "", 10);
    EXPECT_TRUE(RunUntil([&] { return std::ranges::count(progress, "a|5|10") == 2; }));

    manager->OnFinish();
    release.count_down();
    EXPECT_TRUE(RunUntil([&] { return Files::Exists(target) && CountFiles() == 1; }));
    RunFrames(5);
    EXPECT_THAT(results, IsEmpty());

    Init();
    EXPECT_TRUE(RunUntil([&] { return results.size() == 2; }));
    EXPECT_THAT(results, Each("a||10"));
    EXPECT_EQ(Files::Read(target), "new script");
}

TEST_F(UpdateManagerThreaded, QuittingEndsAStalledDownloadAndLeavesTheOldFile) {
    Files::Write(target, "old script");
    server.Serve("/a", heldReply);
    Init();
    manager->BeginDownload(server.GetUrl("/a"), target, "a", "", 10);
    EXPECT_TRUE(RunUntil([&] { return !progress.empty(); }));

    Loop::Shutdown();
    release.count_down();

    EXPECT_EQ(Files::Read(target), "old script");
    EXPECT_EQ(CountFiles(), 1);
}
