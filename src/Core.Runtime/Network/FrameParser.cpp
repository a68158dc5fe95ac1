/*
 * Splits received bytes into frames and builds the frames to send. Append collects bytes; Next is
 * called until it returns nothing, and each frame's payload is decompressed if its flags say so.
 * Numbers are big-endian in both directions, but a client frame has no flags byte.
 */
#include "Core.Runtime/Network/FrameParser.h"

#include "Core.Runtime/Network/BlockDecoder.h"
#include "Core.Runtime/Network/ReceiveError.h"

namespace Network {
namespace {

constexpr std::size_t kLengthSize = 2;
constexpr std::size_t kFlagsSize = 1;
constexpr std::size_t kOpSize = 2;
constexpr std::size_t kMaxClientPayload = UINT16_MAX - kOpSize;

std::uint16_t ReadUint16(std::string_view bytes) {
    // Through unsigned bytes, as a negative char would spread its sign over the other byte.
    return static_cast<std::uint8_t>(bytes[0]) << 8 | static_cast<std::uint8_t>(bytes[1]);
}

void AppendUint16(std::string& bytes, std::size_t value) {
    bytes += static_cast<char>(value >> 8);
    bytes += static_cast<char>(value);
}

Frame ReadFrame(std::string_view body) {
    if (body.size() < kFlagsSize + kOpSize) {
        throw ReceiveError("frame is shorter than its header");
    }
    const bool isCompressed = (body[0] & 0x0F) == 1;
    const std::string_view payload = body.substr(kFlagsSize + kOpSize);
    return {ReadUint16(body.substr(kFlagsSize)),
            isCompressed ? DecodeBlock(payload) : std::string(payload)};
}

} // namespace

void FrameParser::Append(std::string_view bytes) {
    // Consumed bytes are dropped here, once for each arrival, while Next just moves an index.
    buffer.erase(0, parsed);
    parsed = 0;
    buffer += bytes;
}

std::optional<Frame> FrameParser::Next() {
    const std::string_view rest = std::string_view(buffer).substr(parsed);
    if (rest.size() < kLengthSize) {
        return std::nullopt;
    }
    const std::size_t length = ReadUint16(rest);
    if (rest.size() < kLengthSize + length) {
        return std::nullopt;
    }
    // Moves on before reading, so that a frame that throws is already behind us.
    parsed += kLengthSize + length;
    return ReadFrame(rest.substr(kLengthSize, length));
}

std::string MakeClientFrame(std::uint16_t op, std::string_view payload) {
    if (payload.size() > kMaxClientPayload) {
        throw std::length_error("a message holds at most " + std::to_string(kMaxClientPayload) +
                                " bytes, not " + std::to_string(payload.size()));
    }
    std::string frame;
    frame.reserve(kLengthSize + kOpSize + payload.size());
    // The length leaves itself out: a payload of 3 bytes gives 5, in a frame of 7.
    AppendUint16(frame, kOpSize + payload.size());
    AppendUint16(frame, op);
    frame += payload;
    return frame;
}

} // namespace Network
