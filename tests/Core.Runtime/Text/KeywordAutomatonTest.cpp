#include "Core.Runtime/Text/KeywordAutomaton.h"

#include "Engine/Base/Utf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

std::u16string Masked(const KeywordAutomaton& automaton, std::u16string_view text) {
    return Utf::ToUtf16(automaton.Replace(Utf::ToUtf8(text), u'*'));
}

TEST(KeywordAutomaton, MasksLatinKeywordsAsWholeWordsAndOthersAnywhere) {
    const std::vector<std::u16string> keywords{u"foo",  u"bad word", u"",          u"foo",
                                               u"坏蛋", u"蛋糕",     u"\U0001F4A9"};
    const KeywordAutomaton automaton(keywords);
    const std::pair<std::u16string, std::u16string> cases[]{
        {u"a foo b", u"a *** b"},
        {u"foo\u3000", u"***\u3000"},
        {u"food afoo Foo ", u"food afoo Foo "},
        {u"a foo", u"a foo"},
        {u"bad word!", u"bad word!"},
        {u"a bad word ok", u"a *** **** ok"},
        {u"x坏蛋y", u"x**y"},
        {u"大坏蛋糕", u"大***"},
        {u"a\U0001F4A9", u"a**"},
        {u"", u""},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Masked(automaton, text), expected);
    }
}

TEST(KeywordAutomaton, AgreesWithAPlainSearchOnHeavilyOverlappingKeywords) {
    std::mt19937 random(1);
    const auto randomText = [&](std::size_t length) {
        std::u16string text(length, 0);
        std::ranges::generate(text, [&] { return u"137\uFFFF"[random() % 5]; });
        return text;
    };
    for (int round = 0; round < 200; ++round) {
        std::vector<std::u16string> keywords(round % 40);
        std::ranges::generate(keywords, [&] { return randomText(2 + random() % 5); });
        const std::u16string text = randomText(200);

        std::u16string expected = text;
        for (const std::u16string& keyword : keywords) {
            for (auto at = text.find(keyword); at != text.npos; at = text.find(keyword, at + 1)) {
                expected.replace(at, keyword.size(), keyword.size(), u'*');
            }
        }
        ASSERT_EQ(Masked(KeywordAutomaton(keywords), text), expected) << "round " << round;
    }
}

} // namespace
