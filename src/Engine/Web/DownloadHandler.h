#pragma once

#include "Engine/Base/RefCounted.h"

#include <cstdint>
#include <string_view>

inline namespace Engine {

/// Takes the body of a WebRequest as it arrives, on the main thread. What a method throws fails the
/// request with that text.
class DownloadHandler : public RefCounted {
public:
    /// No chunk is longer than `bufferSize`.
    explicit DownloadHandler(std::size_t bufferSize) : bufferSize(bufferSize) {}

    std::size_t GetBufferSize() const { return bufferSize; }

    /// Before the first chunk, if the length was announced.
    virtual void ReceiveContentLength(std::int64_t length) = 0;
    /// Returns whether to go on.
    virtual bool ReceiveData(std::string_view chunk) = 0;
    /// After the last chunk of a request that has not failed.
    virtual void CompleteContent() = 0;
    virtual float GetProgress() const = 0;

private:
    std::size_t bufferSize;
};

} // namespace Engine
