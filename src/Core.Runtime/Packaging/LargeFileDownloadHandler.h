#pragma once

#include "Engine/Base/Callback.h"
#include "Engine/Os/OpenFile.h"
#include "Engine/Web/DownloadHandler.h"

#include <optional>

/// Streams the body of a web request into a file.
class LargeFileDownloadHandler final : public DownloadHandler {
public:
    /// Creates the file at once, or empties it. Throws if it cannot.
    LargeFileDownloadHandler(std::size_t bufferSize, std::string filepath);

    void ReceiveContentLength(std::int64_t length) override { expected = length; }
    bool ReceiveData(std::string_view chunk) override;
    void CompleteContent() override { fileStream.reset(); }
    float GetProgress() const override;

    /// Deletes the file. Later chunks are counted but not written.
    void Cancel();

    /// Told after every chunk how many bytes have been received.
    Callback<void(std::int64_t)> DownloadProcess;

private:
    std::string filepath;
    std::optional<OpenFile> fileStream;
    std::int64_t expected = -1;
    std::int64_t received = 0;
};
