/*
 * Writes the chunks of a response body straight to a file, and reports the running byte count
 * after each one.
 */
#include "Core.Runtime/Packaging/LargeFileDownloadHandler.h"

#include "Engine/Os/Files.h"

LargeFileDownloadHandler::LargeFileDownloadHandler(std::size_t bufferSize, std::string filepath)
    : DownloadHandler(bufferSize), filepath(std::move(filepath)) {
    Files::CreateFolderOf(this->filepath);
    fileStream.emplace(this->filepath, OpenFile::Create);
}

bool LargeFileDownloadHandler::ReceiveData(std::string_view chunk) {
    if (chunk.empty()) {
        // An empty chunk is refused before it is counted or reported.
        return false;
    }
    received += std::ssize(chunk);
    if (fileStream) {
        fileStream->WriteAll(chunk);
    }
    DownloadProcess(received);
    return true;
}

float LargeFileDownloadHandler::GetProgress() const {
    return expected > 0 ? static_cast<float>(received) / static_cast<float>(expected) : 0;
}

void LargeFileDownloadHandler::Cancel() {
    // Closes the stream before the removal, and makes `ReceiveData` skip its write from then on.
    fileStream.reset();
    Files::Remove(filepath);
}
