#pragma once

#include "Engine/Base/Callback.h"

#include <condition_variable>
#include <mutex>
#include <stop_token>

class PartialFile;

/// Downloads one file into the persistent data directory, on a thread of its own. An earlier copy
/// survives every failure. Any thread.
class HttpDownloader : public RefCounted {
public:
    using Report = Callback<void(std::string)>;

    static constexpr const char* Temporarysuffix = ".bmp";

    /// `filePath` is the URL, and also the path below the persistent data directory.
    HttpDownloader(std::string filePath, std::int64_t expectedSize)
        : filePath(std::move(filePath)), needDownloadLength(expectedSize) {}

    /// The length that the server announces, or 0 after logging why there is none. Waits.
    static std::int64_t GetLength(const std::string& url);

    /// Ignored while running. `callback` gets the file's path on the download thread, whether the
    /// download worked or failed, but not after `Close`.
    void Download(Report callback);
    void Close();
    void Pause(bool paused);

    const std::string& GetFilePath() const { return filePath; }
    std::int64_t GetDownloadLength() const { return downloadLength; }
    float GetProgress() const;
    bool IsDone() const { return isDone; }
    bool IsRunning() const { return isRunning; }

private:
    void Run(const std::stop_token& closed);
    bool Receive(PartialFile& file, const std::stop_token& closed);
    void WaitWhilePaused(const std::stop_token& closed);

    const std::string filePath;
    const std::int64_t needDownloadLength;
    std::atomic<std::int64_t> downloadLength = 0;
    std::atomic<bool> isDone = false;
    std::atomic<bool> isRunning = false;

    std::mutex mutex;
    std::condition_variable_any resumed;
    bool isPause = false;
    std::stop_source closing;
};
