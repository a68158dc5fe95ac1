#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Network {

/// What a server sent in one frame, decompressed.
struct Frame {
    std::uint16_t op = 0;
    std::string payload;

    bool operator==(const Frame&) const = default;
};

/// Cuts the byte stream of one socket into frames, however the reads happened to split it.
class FrameParser {
public:
    void Append(std::string_view bytes);

    /// The next whole frame, if one has arrived. A frame that cannot be read raises ReceiveError
    /// and is skipped: the next call goes on behind it.
    std::optional<Frame> Next();

private:
    std::string buffer;
    std::size_t parsed = 0;
};

/// The bytes that carry `payload` to a server. Throws when its length does not fit the header.
std::string MakeClientFrame(std::uint16_t op, std::string_view payload);

} // namespace Network
