/*
 * Downloads batches from a local web server into the persistent data directory and checks the
 * manager's progress, pausing, failures and final callback. Responses that stop halfway until a
 * latch opens give the tests a steady moment at which exact lengths can be compared. Waiting until
 * the web threads are idle then marks the end of a batch.
 */
#include "Core.Runtime/Packaging/HttpDownLoadManager.h"

#include "Core.Runtime/Packaging/HttpDownloader.h"
#include "Engine/Os/Files.h"
#include "Engine/Os/Platform.h"
#include "Engine/Web/WebClient.h"
#include "Support/ExpectedLog.h"
#include "Support/Frames.h"
#include "Support/WebServer.h"

#include <gmock/gmock.h>

#include <latch>

using namespace Testing;

namespace {

class HttpDownLoadManagerThreaded : public testing::Test {
protected:
    void Start(const HttpDownLoadManager::PathList& files) {
        manager.StartDownload(
            files, [this](bool downloading) { pauseReports.push_back(downloading); },
            [this] { ++completions; });
    }

    HttpDownLoadManager::PathList ServeHeldFiles(int count, std::size_t size) {
        HttpDownLoadManager::PathList files;
        for (int index = 0; index < count; ++index) {
            const std::string path = "/" + std::to_string(index);
            // The body stops halfway until the latch opens; the comma then yields true, so the
            // rest is sent.
            server.Serve(path, {.body = std::string(size, 'x'),
                                .halfway = [this] { return release.wait(), true; }});
            files.emplace_back(server.GetUrl(path), size);
        }
        return files;
    }

    std::string GetLocalPath(const std::string& path) const {
        // The whole URL, host included, is the path below the data directory.
        return Platform::Get().persistentDataDirectory + "/" + server.GetUrl(path);
    }

    // Declared before the server so that it outlives it, since the responses wait on it.
    std::latch release{1};
    WebServer server;
    std::vector<bool> pauseReports;
    std::atomic<int> completions = 0;
    HttpDownLoadManager manager;
};

} // namespace

TEST_F(HttpDownLoadManagerThreaded, RunsFiveAtATimePausesAndCompletesOnce) {
    Start(ServeHeldFiles(7, 256 << 10));
    // Five files are halfway through 256 KB, which makes 640 KB; the other two have not been
    // requested. The total of 7 × 256 = 1792 KB is shown as 1.8MB.
    EXPECT_TRUE(RunUntil([&] { return manager.GetDownloadedLength() == 5 * 128; }));
    EXPECT_EQ(server.GetRequests().size(), 5);
    EXPECT_EQ(manager.GetDownloadLeftStr(), "640KB/1.8MB");
    RunSeconds(1.1f);
    EXPECT_EQ(manager.GetDownloadSpeedStr(), "640KB/S");

    manager.Pause(true);
    release.count_down();
    // The server answers again by now, so the length below stands still because of the pause.
    EXPECT_EQ(HttpDownloader::GetLength(server.GetUrl("/0")), 256 << 10);
    EXPECT_EQ(manager.GetDownloadedLength(), 5 * 128);

    manager.Pause(false);
    WebClient::GetThreads().WaitUntilIdle();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(manager.GetDownloadedFilesNumStr(), "7/7");
    // One report each for the start, the pause and the resumption; completing adds none.
    EXPECT_THAT(pauseReports, testing::ElementsAre(true, false, true));
    EXPECT_EQ(Files::Read(GetLocalPath("/6")).size(), 256 << 10);
}

TEST_F(HttpDownLoadManagerThreaded, FailedFilesCountAsFinishedAndKeepTheirOldCopy) {
    server.Serve("/short", {"abc"});
    server.Serve("/broken", {"an error page", 500});
    Files::Write(GetLocalPath("/short"), "old");
    ExpectError("/missing not found!!!");
    ExpectError("/short,3/10");
    // The 13 bytes of the error page do not count towards the file, hence 0.
    ExpectError("/broken,0/10");
    ExpectError("leaves its folder");

    Start({{server.GetUrl("/missing"), 10},
           {server.GetUrl("/short"), 10},
           {server.GetUrl("/broken"), 10},
           {server.GetUrl("/../../../escaped"), 0},
           {server.GetUrl("/empty"), 0}});
    WebClient::GetThreads().WaitUntilIdle();

    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Files::Read(GetLocalPath("/short")), "old");
    EXPECT_FALSE(Files::Exists(GetLocalPath("/broken")));
    EXPECT_EQ(Files::Read(GetLocalPath("/empty")), "");
    // Only the first three files reach the server: the escaping path is refused beforehand, and a
    // file of size 0 needs no request.
    EXPECT_EQ(server.GetRequests().size(), 3);
}

TEST_F(HttpDownLoadManagerThreaded, ANewBatchOfTheSameFilesReplacesARunningOne) {
    const HttpDownLoadManager::PathList files = ServeHeldFiles(3, 2048);
    // One error for each file of the first batch, which is cut off when the second replaces it.
    ExpectError("can not download full:", 3);
    Start(files);
    EXPECT_TRUE(RunUntil([&] { return manager.GetDownloadedLength() == 3; }));

    // The latch is still closed, so the first batch is surely unfinished here. It must not call
    // its completion later, nor add to the new count of files.
    Start(files);
    release.count_down();
    WebClient::GetThreads().WaitUntilIdle();

    EXPECT_EQ(completions, 1);
    EXPECT_EQ(manager.GetDownloadedFilesNumStr(), "3/3");
    EXPECT_EQ(Files::Read(GetLocalPath("/2")), std::string(2048, 'x'));
}
