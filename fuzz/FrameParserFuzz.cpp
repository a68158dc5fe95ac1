#include "Core.Runtime/Network/BlockDecoder.h"
#include "Core.Runtime/Network/FrameParser.h"
#include "Core.Runtime/Network/ReceiveError.h"

#include <cstdlib>
#include <vector>

using namespace Network;

namespace {

/// What the stream yields when it arrives in reads of the given size; none for a failed frame.
std::vector<std::optional<Frame>> Parse(std::string_view stream, std::size_t readSize) {
    FrameParser parser;
    std::vector<std::optional<Frame>> frames;
    for (std::size_t at = 0; at < stream.size(); at += readSize) {
        parser.Append(stream.substr(at, readSize));
        for (bool more = true; more;) {
            try {
                std::optional<Frame> frame = parser.Next();
                more = frame.has_value();
                if (frame) {
                    frames.push_back(std::move(frame));
                }
            } catch (const ReceiveError&) {
                frames.emplace_back();
            }
        }
    }
    return frames;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (Parse(input, size) != Parse(input, 1 + size % 7)) {
        std::abort();
    }

    // Once more as a bare block: the parser's buffer would hide a read just past the payload.
    try {
        DecodeBlock(input);
    } catch (const ReceiveError&) {
    }
    return 0;
}
