/*
 * Cuts one stream of good and damaged frames at every pair of places and expects the same result
 * each time, then tries the largest lengths in both directions. The parser has to keep partial
 * frames between calls of Append, and to step past a damaged frame after throwing.
 */
#include "Core.Runtime/Network/FrameParser.h"

#include "Core.Runtime/Network/ReceiveError.h"
#include "Support/GameServer.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Network;
using namespace std::string_literals;

namespace {

const std::string kStoredBlock = "\x44\x06\x03xyz";
const Frame kFailure{0xDEAD, "failure"};

// Drains the parser after each piece. A throw does not end the loop, so Next must have consumed
// the damaged frame by then, or this would spin for ever.
void Feed(FrameParser& parser, std::string_view bytes, std::vector<Frame>& frames) {
    parser.Append(bytes);
    for (;;) {
        try {
            const auto frame = parser.Next();
            if (!frame) {
                return;
            }
            frames.push_back(*frame);
        } catch (const ReceiveError&) {
            frames.push_back(kFailure);
        }
    }
}

TEST(FrameParser, GivesTheSameFramesAndFailuresWhereverTheStreamIsCut) {
    // Lengths of 0 and 2 are too short for a frame and fail. The flags 0xF1 expand the block to
    // "xyz", 0x02 leaves the same bytes as they are, and 0x01 on junk fails.
    const std::string stream = ServerFrame(0xFF01, "plain") + ServerFrame(2, "") + "\0\0"s +
                               ServerFrame(3, kStoredBlock, 0xF1) + "\0\2ab"s +
                               ServerFrame(4, kStoredBlock, 0x02) + ServerFrame(5, "junk", 0x01) +
                               ServerFrame(6, "last");
    const std::vector<Frame> expected{{0xFF01, "plain"}, {2, ""},           kFailure, {3, "xyz"},
                                      kFailure,          {4, kStoredBlock}, kFailure, {6, "last"}};

    for (std::size_t first = 0; first <= stream.size(); ++first) {
        for (std::size_t second = first; second <= stream.size(); ++second) {
            FrameParser parser;
            std::vector<Frame> frames;
            Feed(parser, stream.substr(0, first), frames);
            Feed(parser, stream.substr(first, second - first), frames);
            Feed(parser, stream.substr(second), frames);
            ASSERT_EQ(frames, expected) << "cut at " << first << " and " << second;
        }
    }
}

TEST(FrameParser, LengthsReachTheLimitAndNeverWrap) {
    FrameParser parser;
    parser.Append(ServerFrame(1, std::string(65532, 'x')));
    EXPECT_EQ(parser.Next().value().payload.size(), 65532U);

    // The length counts the two bytes of the op: 2 + 2 = 4, and 40000 is 0x9C40, high byte first.
    // A payload of 65533 gives 65535, the most that two bytes hold; one more would wrap to 0.
    EXPECT_EQ(MakeClientFrame(40000, "ab"), "\0\4\x9C\x40"s + "ab");
    EXPECT_EQ(MakeClientFrame(1, std::string(65533, 'x')).substr(0, 2), "\xFF\xFF");
    EXPECT_THROW(MakeClientFrame(1, std::string(65534, 'x')), std::length_error);
}

} // namespace
