/*
 * Checks text conversion between UTF-8, UTF-16 and UTF-32, digests and Base64, and the splitting,
 * replacing, parsing and formatting of strings. The tests share no state. Good input stands beside
 * damaged input, which must end in a replacement character, an empty result or an exception.
 */
#include "Engine/Base/Hashes.h"
#include "Engine/Base/Strings.h"
#include "Engine/Base/Utf.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

TEST(Utf, ConvertsEveryLengthOfSequenceBothWays) {
    const std::string text = "aé城😀";
    EXPECT_EQ(Utf::ToUtf16(text), u"aé城😀");
    EXPECT_EQ(Utf::ToUtf32(text), U"aé城😀");
    EXPECT_EQ(Utf::ToUtf8(u"aé城😀"), text);
    EXPECT_EQ(Utf::ToUtf8(U"aé城😀"), text);
    // The four characters take one, two, three and four bytes in UTF-8; the last needs a surrogate
    // pair, hence five units.
    EXPECT_EQ(Utf::Length16(text), 5u);
}

TEST(Utf, DamageCostsNoNeighbour) {
    // Stray, cut short, overlong, a surrogate, beyond Unicode.
    for (const std::string bad :
         {"\x80", "\xE5\x9F", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        // A damaged sequence gives one U+FFFD whatever its length, and the b behind it survives.
        EXPECT_EQ(Utf::ToUtf32("a" + bad + "b" + bad), U"a\uFFFDb\uFFFD");
    }
    EXPECT_EQ(Utf::ToUtf8(std::u16string{0xD83D, 'a', 0xDE00, 0xD83D}), "\uFFFDa\uFFFD\uFFFD");
}

TEST(Hashes, MatchPublishedVectors) {
    EXPECT_EQ(Hashes::Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    std::istringstream million(std::string(1'000'000, 'a'));
    EXPECT_EQ(Hashes::Md5Hex(million), "7707d6ae4e027c70eea2a935c2296f21");
    EXPECT_EQ(Hashes::ToHex(Hashes::Sha256("abc")),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Hashes::ToHex(Hashes::HmacSha256("Jefe", "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

TEST(Hashes, MissingFileIsNotAnEmptyOne) {
    std::ifstream missing("/no/such/file");
    // A stream that failed to open must not pass for zero bytes, which have a valid digest of
    // their own.
    EXPECT_THROW(Hashes::Md5Hex(missing), std::runtime_error);
}

TEST(Hashes, Base64RoundTripsAndRefusesDamage) {
    for (const auto& [bytes, text] :
         {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}}) {
        EXPECT_EQ(Hashes::ToBase64(bytes), text);
        EXPECT_EQ(Hashes::FromBase64(text + std::string("\r\n")), bytes);
    }
    for (const char* bad : {"Zg=", "Z===", "Zg==Zg==", "Zm9*"}) {
        EXPECT_FALSE(Hashes::FromBase64(bad)) << bad;
    }
}

TEST(Strings, SplitKeepsEmptyPartsAndReplaceDoesNotRescan) {
    EXPECT_EQ(Strings::Split(",a,,", ','), (std::vector<std::string>{"", "a", "", ""}));
    // The inserted text contains the pattern, so a search that looked at its own output would not
    // end.
    EXPECT_EQ(Strings::Replace("aXa", "a", "aa"), "aaXaa");
    EXPECT_EQ(Strings::Replace("abc", "", "x"), "abc");
}

TEST(Strings, ParsesOnlyWholeNumbers) {
    EXPECT_EQ(Strings::ParseInt(" +12 "), 12);
    EXPECT_EQ(Strings::ParseFloat("-1.5e1"), -15);
    for (const char* bad : {"", "12x", "+-1", "2147483648"}) {
        EXPECT_FALSE(Strings::ParseInt(bad)) << bad;
    }
}

TEST(Strings, FormatFillsNumberedPlaces) {
    // Doubled braces stand for single ones, and the inserted {1} is not filled in again: b, {,
    // {1}, }, b.
    EXPECT_EQ(Strings::Format("{1}{{{0}}}{1}", {"{1}", "b"}), "b{{1}}b");
    for (const char* bad : {"{", "{0", "}0", "{}", "{1}", "{-1}"}) {
        EXPECT_THROW(Strings::Format(bad, {"a"}), std::invalid_argument) << bad;
    }
}

} // namespace
