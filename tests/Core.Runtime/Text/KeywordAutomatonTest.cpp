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
    const std::vector<std::u16string> keywords{u"foo",  u"bad word", u"",           u"foo",
                                               u"坏蛋", u"蛋糕",     u"\U0001F4A9", u"坏f"};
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
        // Masked by the word before it, "foo" still begins with a letter.
        {u"x坏foo ", u"x**oo "},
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

// Masking can make new keywords out of the mask character, so a settled text is what passes
// give until they change nothing; round after round looks again only where the last one changed.
TEST(KeywordAutomaton, SettlesAsRepeatedPassesDoAlsoWhereMaskingMakesNewKeywords) {
    std::mt19937 random(2);
    const auto randomText = [&](std::size_t length) {
        std::u16string text(length, 0);
        std::ranges::generate(text, [&] { return u"ab* \u86CB"[random() % 5]; });
        return text;
    };
    for (int round = 0; round < 400; ++round) {
        std::vector<std::u16string> keywords(1 + round % 6);
        std::ranges::generate(keywords, [&] { return randomText(1 + random() % 4); });
        const KeywordAutomaton automaton(keywords);
        const std::string text = Utf::ToUtf8(randomText(1 + random() % 60));

        std::string expected = text;
        for (std::string pass; (pass = automaton.Replace(expected, u'*')) != expected;) {
            expected = pass;
        }
        ASSERT_EQ(automaton.ReplaceUntilSettled(text, u'*'), expected) << "round " << round;
    }
}

// Each pass masks one more unit of these, forwards and backwards: a pass per unit would take the
// square of the length.
TEST(KeywordAutomaton, SettlesAChainOfNewKeywordsAsLongAsThePaste) {
    const std::vector<std::u16string> keywords{u"*a", u"蛋*", u"b*"};
    const KeywordAutomaton automaton(keywords);
    std::string eggs;
    for (int i = 0; i < 32000; ++i) {
        eggs += "蛋";
    }
    const std::pair<std::string, std::string> cases[]{
        {"*" + std::string(32000, 'a'), std::string(32001, '*')},
        {eggs + "*", std::string(32001, '*')},
        // A Latin keyword still counts only as a whole word.
        {"a*aa ab* b* ", "a*** ab* ** "},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(automaton.ReplaceUntilSettled(text, u'*'), expected);
    }
}

} // namespace
