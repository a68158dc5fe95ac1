#pragma once

#include "Engine/Base/Callback.h"

#include <cstdint>
#include <vector>

/// Downloads a batch of files into the persistent data directory, five at a time. A file that fails
/// is logged and counts as finished.
///
/// Main thread. The completion callback runs on the thread of the last download; no callback runs
/// once `Clear` or the destructor has returned.
class HttpDownLoadManager {
public:
    /// Each file's URL, which is also its path, and its size in bytes.
    using PathList = std::vector<std::pair<std::string, std::int64_t>>;

    static constexpr std::size_t maxDownloadNum = 5;

    HttpDownLoadManager();
    HttpDownLoadManager(const HttpDownLoadManager&) = delete;
    ~HttpDownLoadManager();

    /// Replaces the batch in progress. `pauseCallback` is told `IsDownloading` now and after every
    /// pause or resume.
    void StartDownload(const PathList& pathList, Callback<void(bool)> pauseCallback,
                       Action completedCallback);
    void Pause(bool paused);
    void Clear();

    bool IsDownloading() const;
    bool IsDone() const;

    /// In kilobytes.
    float GetDownloadedLength() const;
    float GetNeedDownloadLength() const;
    float GetProgress() const;
    /// The kilobytes gained between the last two samples, which are at least a second apart.
    float GetDownloadSpeed();

    std::string GetDownloadedLengthStr() const;
    std::string GetNeedDownloadLengthStr() const;
    std::string GetDownloadSpeedStr();
    std::string GetDownloadedFilesNumStr() const;
    std::string GetDownloadLeftStr() const;

private:
    class State;

    /// Shared with the downloads, which may outlive the manager.
    Ref<State> state;
};
