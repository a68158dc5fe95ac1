#pragma once

#include <cstdint>

namespace Sdk {

/// The two entry points of the native chat library. Texts are null-terminated UTF-8.
class ChatLibrary {
public:
    using NativeCallback = std::int32_t (*)(std::int32_t type, const char* json);

    virtual ~ChatLibrary() = default;

    virtual void NativeMessage(std::int32_t type, const char* json) = 0;
    virtual void NativeSetCallback(NativeCallback callback) = 0;
};

} // namespace Sdk
