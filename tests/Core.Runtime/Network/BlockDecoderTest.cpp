/*
 * Expands stored samples and compares them with their plain files, then feeds the decoder small
 * hand-made blocks, each broken in one way. Every broken block has to throw a ReceiveError whose
 * text names its own kind of damage, so one check cannot stand in for another.
 */
#include "Core.Runtime/Network/BlockDecoder.h"

#include "Core.Runtime/Network/ReceiveError.h"
#include "Engine/Os/Files.h"
#include "Support/Directories.h"

#include <gmock/gmock.h>

using namespace Network;
using namespace std::string_literals;

namespace {

std::string ReadVector(const std::string& name) {
    return Files::Read(Testing::SourceDirectory() + "/tests/data/blocks/" + name);
}

/// A block with the short header.
std::string Block(int flags, int size, const std::string& body) {
    // The second byte counts the three header bytes too, so a body of "xyz" gives 6. Both sizes
    // must fit in one byte, which limits the body to 252 bytes.
    return std::string{char(flags), char(body.size() + 3), char(size)} + body;
}

TEST(BlockDecoder, ExpandsWhatARealCompressorMade) {
    for (const std::string name : {"mixed", "noise", "one-byte", "run", "short", "text"}) {
        for (const char* level : {".level1", ".level3"}) {
            EXPECT_EQ(DecodeBlock(ReadVector(name + level)), ReadVector(name + ".bin"))
                << name << level;
        }
    }
}

TEST(BlockDecoder, NamesEachKindOfDamage) {
    constexpr int kStored = 0x44, kLevel1 = 0x45, kLevel2 = 0x49, kLevel3 = 0x4D;
    // Read as a little-endian word, the first four bytes are 0x80000002: bit 0 is clear for the
    // literal "a", bit 1 is set for the match after it. With "\x04" as the match, one "a" grows to
    // "aaaa". The s suffix keeps the zero bytes in the string.
    const std::string literalThenMatch = "\x02\0\0\x80"s + "a";
    const std::string threeLiteralsThenMatch = "\x08\0\0\x80\0\0\0"s;
    ASSERT_EQ(DecodeBlock(Block(kLevel3, 4, literalThenMatch + "\x04")), "aaaa");

    const std::pair<std::string, const char*> cases[]{
        {"", "ends early"},
        {"\x47\x09\0\0"s, "ends early"},
        {"\x44\x02\0"s, "ends early"},
        {"\x44\x07\x03xyz", "ends early"},
        {Block(kStored, 4, "xyz") + "beyond the block", "ends early"},
        {Block(kLevel3, 4, literalThenMatch + "\x05"), "ends early"},
        {Block(kLevel2, 1, literalThenMatch), "level"},
        {"\x47\x0E\0\0\0\xFF\xFF\xFF\xFF"s + literalThenMatch, "more than it could"},
        {Block(kLevel3, 4, literalThenMatch + "\x08"), "outside its output"},
        {Block(kLevel3, 4, literalThenMatch + '\0'), "outside its output"},
        {Block(kLevel3, 3, literalThenMatch + "\x04"), "outgrows"},
        {Block(kLevel1, 6, threeLiteralsThenMatch + "\x11\0"s), "empty slot"},
        {Block(kLevel1, 6, threeLiteralsThenMatch + "\0\0\0"s), "too short"},
    };
    // The whole string is printed on failure, as several cases share one expected text.
    for (const auto& [block, damage] : cases) {
        const std::string_view payload = block;
        EXPECT_THAT([&] { DecodeBlock(payload); },
                    testing::ThrowsMessage<ReceiveError>(testing::HasSubstr(damage)))
            << testing::PrintToString(block);
    }
}

} // namespace
