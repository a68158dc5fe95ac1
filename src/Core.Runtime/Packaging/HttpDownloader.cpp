/*
 * Fetches one URL on a pool thread into a temporary file, then commits that file to its target
 * path. `Download` resets the state and queues `Run`, which streams the body through `Receive` and
 * sets `isDone` once the commit has worked. The mutex guards the pause flag and the current stop
 * source, while the byte count and the state flags are atomics that can be polled without it.
 */
#include "Core.Runtime/Packaging/HttpDownloader.h"

#include "Core.Runtime/Packaging/PartialFile.h"
#include "Engine/Base/Log.h"
#include "Engine/Os/Files.h"
#include "Engine/Os/Platform.h"
#include "Engine/Web/WebClient.h"

namespace {

constexpr std::chrono::seconds stallTimeout(100);

} // namespace

std::int64_t HttpDownloader::GetLength(const std::string& url) {
    // HEAD asks for the headers without the body. A failed request and a missing length both give
    // 0.
    const WebResponse response = WebClient::Fetch(
        {.url = url, .method = WebMethod::Head, .stallTimeout = stallTimeout, .useProxy = false});
    if (response.Failed()) {
        Log::Error("GetPlayerEventMsg Exception {}:{}", response.errorText, url);
        return 0;
    }
    return response.GetContentLength().value_or(0);
}

void HttpDownloader::Download(Report callback) {
    const std::scoped_lock lock(mutex);
    if (isRunning.exchange(true)) {
        return;
    }
    Log::Message("start download:{}", filePath);
    isDone = false;
    isPause = false;
    downloadLength = 0;
    // A stop source cannot be reset once triggered, so a new run needs a fresh one. The lambda
    // keeps a copy that shares its state.
    closing = {};
    WebClient::GetThreads().Run([self = Ref<HttpDownloader>(this), closed = closing,
                                 callback = std::move(callback)](const std::stop_token& quitting) {
        const std::stop_callback closeOnQuit(quitting, [&] { self->Close(); });
        Log::Guard([&] { self->Run(closed.get_token()); });
        // Cleared before the callback, so that the callback can start this download again.
        self->isRunning = false;
        if (!closed.stop_requested()) {
            callback(self->filePath);
        }
    });
}

void HttpDownloader::Close() {
    std::unique_lock lock(mutex);
    std::stop_source current = closing;
    // `request_stop` runs the registered stop callbacks on the calling thread, so the lock is
    // released first.
    lock.unlock();
    current.request_stop();
}

void HttpDownloader::Pause(bool paused) {
    const std::scoped_lock lock(mutex);
    isPause = paused;
    resumed.notify_all();
}

float HttpDownloader::GetProgress() const {
    // A size of zero or less never reaches the division. 300 of 1200 bytes give 0.25.
    if (isDone || needDownloadLength <= 0) {
        return isDone ? 1 : 0;
    }
    return static_cast<float>(downloadLength) / static_cast<float>(needDownloadLength);
}

void HttpDownloader::Run(const std::stop_token& closed) {
    const std::string realFilePath =
        Files::JoinInside(Platform::Get().persistentDataDirectory, filePath);
    PartialFile file(realFilePath, Temporarysuffix);
    // A size of zero or less sends no request and commits an empty file. When `Receive` returns
    // false, `Keep` leaves the partial file on the disk.
    if (needDownloadLength > 0 && !Receive(file, closed)) {
        file.Keep();
        return;
    }
    Log::Message("complete download:{}", filePath);
    isDone = Log::Guard([&] { file.Commit(); });
    if (!isDone) {
        Log::Error("Write file failed:{}", realFilePath);
    }
}

bool HttpDownloader::Receive(PartialFile& file, const std::stop_token& closed) {
    const auto append = [&](std::string_view block) {
        WaitWhilePaused(closed);
        file.Append(block);
        downloadLength += std::ssize(block);
    };
    const WebResponse response = WebClient::Fetch({.url = filePath,
                                                   .headers = {{"Range", "bytes=0-"}},
                                                   .stallTimeout = stallTimeout,
                                                   .useProxy = false},
                                                  {.onData = append}, closed);
    if (response.status == 404) {
        Log::Error("{} not found!!!", filePath);
        return false;
    }
    if (response.Failed() || downloadLength < needDownloadLength) {
        Log::Error("can not download full:{},{}/{}", filePath, downloadLength.load(),
                   needDownloadLength);
        return false;
    }
    response.RequireContent();
    return true;
}

void HttpDownloader::WaitWhilePaused(const std::stop_token& closed) {
    std::unique_lock lock(mutex);
    // Wakes on a resume or a stop, so a paused download can still be closed; the check below tells
    // the two apart.
    resumed.wait(lock, closed, [this] { return !isPause; });
    if (closed.stop_requested()) {
        throw std::runtime_error("The download was closed");
    }
}
