#pragma once

#include "Engine/Base/RefCounted.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Network {

/// One received frame, on its way to the scripts.
struct ProtoMessage final : RefCounted {
    ProtoMessage() = default;
    ProtoMessage(std::uint16_t op, bool isGameServer, std::string data)
        : op(op), isGameServer(isGameServer), data(std::move(data)) {}

    bool IsShapeMessage() const { return false; }

    std::uint16_t op = 0;
    bool isGameServer = false;

    /// Missing only in a message that a script has made.
    std::optional<std::string> data;
};

} // namespace Network
