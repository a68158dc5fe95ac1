/*
 * Downloads a list of files a few at a time and sums up their progress for display. StartDownload
 * fills a new Batch, and Advance moves downloaders from the waiting list to the running one; each
 * report moves one on to the completed list and calls Advance again, until the batch is done. The
 * batch lives in a State of its own, whose mutex guards it against reports and callers alike. That
 * mutex is recursive because locked methods call one another and callbacks may call back in.
 */
#include "Core.Runtime/Packaging/HttpDownLoadManager.h"

#include "Core.Runtime/Packaging/HttpDownloader.h"
#include "Engine/Scene/Time.h"

#include <fmt/core.h>

#include <deque>

namespace {

constexpr float kilo = 1024;

// 1536 gives "1.5MB". The unit is chosen before rounding, so 1023.6 still gives "1024KB".
std::string FormatKilobytes(float kilobytes) {
    return kilobytes < kilo ? fmt::format("{:.0f}KB", kilobytes)
                            : fmt::format("{:.1f}MB", kilobytes / kilo);
}

struct Batch {
    // Counts against the total set at the start, not against the waiting list. An empty batch has
    // 0 of 0 and is done.
    bool IsDone() const { return completedList.size() >= needDownloadNum; }

    std::deque<Ref<HttpDownloader>> needDownloadList;
    std::vector<Ref<HttpDownloader>> downloadingList;
    std::vector<Ref<HttpDownloader>> completedList;
    std::size_t needDownloadNum = 0;
    std::int64_t needDownloadLength = 0;
    bool paused = false;
    Callback<void(bool)> pauseCallback;
    Action completedCallback;

    // The last two samples of the downloaded length, in kilobytes, and the time of the newer one.
    float lastSpeedTime = 0;
    float downloadedLength_New = 0;
    float downloadedLength_Old = 0;
};

} // namespace

class HttpDownLoadManager::State : public RefCounted {
public:
    void Advance() {
        while (!batch.needDownloadList.empty() && batch.downloadingList.size() < maxDownloadNum) {
            const Ref<HttpDownloader> next = batch.needDownloadList.front();
            batch.needDownloadList.pop_front();
            // Listed as running before Download is called, because OnReport ignores a downloader
            // that it does not find there.
            batch.downloadingList.push_back(next);
            next->Download({this, [this, next](const std::string&) { OnReport(next); }});
            // A batch paused earlier also pauses the downloads that start later.
            next->Pause(batch.paused);
        }
        if (batch.IsDone()) {
            // Taken out of the batch before it runs, since it may start or clear a batch and so
            // overwrite the member.
            std::exchange(batch.completedCallback, nullptr)();
        }
    }

    /// Held while a callback runs, and a callback may call the manager.
    std::recursive_mutex mutex;
    Batch batch;

private:
    // The first report completes a downloader, whatever its string says, and frees a place for the
    // next. With a limit of 2 and five files, the first report starts the third file.
    void OnReport(const Ref<HttpDownloader>& downloader) {
        const std::scoped_lock lock(mutex);
        // A report may have been on its way when its batch was cleared.
        if (std::erase(batch.downloadingList, downloader) > 0) {
            batch.completedList.push_back(downloader);
            Advance();
        }
    }
};

HttpDownLoadManager::HttpDownLoadManager() : state(MakeRef<State>()) {}

HttpDownLoadManager::~HttpDownLoadManager() {
    Clear();
}

void HttpDownLoadManager::StartDownload(const PathList& pathList,
                                        Callback<void(bool)> pauseCallback,
                                        Action completedCallback) {
    const std::scoped_lock lock(state->mutex);
    Clear();
    Batch& batch = state->batch;
    // The count and the callbacks must be in place before Advance. For an empty list it finds the
    // batch done and runs `completedCallback` within this call, ahead of `pauseCallback`.
    batch.needDownloadNum = pathList.size();
    batch.pauseCallback = std::move(pauseCallback);
    batch.completedCallback = std::move(completedCallback);
    for (const auto& [filePath, size] : pathList) {
        batch.needDownloadList.push_back(MakeRef<HttpDownloader>(filePath, size));
        batch.needDownloadLength += size;
    }
    state->Advance();
    Pause(false);
}

void HttpDownLoadManager::Pause(bool paused) {
    const std::scoped_lock lock(state->mutex);
    state->batch.paused = paused;
    for (const Ref<HttpDownloader>& downloader : state->batch.downloadingList) {
        downloader->Pause(paused);
    }
    // The callback hears whether downloading goes on, so pausing passes false, and so does a batch
    // that is done.
    state->batch.pauseCallback(IsDownloading());
}

// Runs neither callback. Emptying the running list is what makes late reports from the old batch
// harmless to a new one.
void HttpDownLoadManager::Clear() {
    const std::scoped_lock lock(state->mutex);
    for (const Ref<HttpDownloader>& downloader : state->batch.downloadingList) {
        downloader->Close();
    }
    state->batch = {};
}

bool HttpDownLoadManager::IsDownloading() const {
    const std::scoped_lock lock(state->mutex);
    return !state->batch.paused && !state->batch.IsDone();
}

bool HttpDownLoadManager::IsDone() const {
    const std::scoped_lock lock(state->mutex);
    return state->batch.IsDone();
}

float HttpDownLoadManager::GetDownloadedLength() const {
    const std::scoped_lock lock(state->mutex);
    // Summed as whole bytes and converted once, so that rounding does not build up over many
    // files.
    std::int64_t bytes = 0;
    for (const auto* list : {&state->batch.completedList, &state->batch.downloadingList}) {
        for (const Ref<HttpDownloader>& downloader : *list) {
            bytes += downloader->GetDownloadLength();
        }
    }
    return static_cast<float>(bytes) / kilo;
}

float HttpDownLoadManager::GetNeedDownloadLength() const {
    const std::scoped_lock lock(state->mutex);
    return static_cast<float>(state->batch.needDownloadLength) / kilo;
}

float HttpDownLoadManager::GetProgress() const {
    const float needed = GetNeedDownloadLength();
    // Nothing to download counts as complete, which also avoids a division by zero.
    return needed > 0 ? GetDownloadedLength() / needed : 1;
}

float HttpDownLoadManager::GetDownloadSpeed() {
    const std::scoped_lock lock(state->mutex);
    Batch& batch = state->batch;
    // Samples at least a second apart; calls in between repeat the last result. With 300 as the
    // newer sample and 450 downloaded now, the older becomes 300, the newer 450 and the result
    // 150.
    if (const float now = Time::GetRealtimeSinceStartup(); now - batch.lastSpeedTime >= 1) {
        batch.lastSpeedTime = now;
        batch.downloadedLength_Old =
            std::exchange(batch.downloadedLength_New, GetDownloadedLength());
    }
    return batch.downloadedLength_New - batch.downloadedLength_Old;
}

std::string HttpDownLoadManager::GetDownloadedLengthStr() const {
    return FormatKilobytes(GetDownloadedLength());
}

std::string HttpDownLoadManager::GetNeedDownloadLengthStr() const {
    return FormatKilobytes(GetNeedDownloadLength());
}

std::string HttpDownLoadManager::GetDownloadSpeedStr() {
    return FormatKilobytes(GetDownloadSpeed()) + "/S";
}

std::string HttpDownLoadManager::GetDownloadedFilesNumStr() const {
    const std::scoped_lock lock(state->mutex);
    return fmt::format("{}/{}", state->batch.completedList.size(), state->batch.needDownloadNum);
}

// Gives downloaded and total, such as "512KB/1.5MB", not the remainder.
std::string HttpDownLoadManager::GetDownloadLeftStr() const {
    return GetDownloadedLengthStr() + "/" + GetNeedDownloadLengthStr();
}
