/*
 * Reads small emoji tables from text and runs chat strings through them, checking the markup text
 * and the positions that come back. The helper puts a header line before the rows and lets the
 * table parse them; the tests then look cells up by tag or by Unicode form, or hand the table to
 * the markup builder. Positions count UTF-16 units of the shown text, where an emoji takes one
 * "%".
 */
#include "GamePlay/Widgets/EmojiMarkup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The first line is dropped whatever it holds, so rows given without this line would lose their
// first one.
constexpr std::string_view header = "form\ttag\treplace\tx\ty\tsize\n";

EmojiTable TableOf(std::string_view rows) {
    EmojiTable table;
    table.Read(std::string(header) + std::string(rows));
    return table;
}

const EmojiTable& GetTable() {
    // Built once and shared, as no test changes it. The third form extends the second by a skin
    // tone, and the last row has replace 0, so its raw emoji stays in the text while its tag still
    // finds the cell.
    static const EmojiTable table = TableOf("1f600\t[red}\t1\t0\t0.5\t0.5\n"
                                            "1f44d\t[plain}\t1\t0.5\t0\t0.5\n"
                                            "1f44d-1f3fb\t[blue}\t1\t0\t0\t0.5\n"
                                            "2764\t[green}\t1\t0.5\t0.5\t0.5\n"
                                            "1f4a9\t[yellow}\t0\t0.5\t0\t0.5\n");
    return table;
}

TEST(EmojiTable, ReadsRowsWhateverTheLineEndsAndSkipsLinesWithoutTabs) {
    for (const std::string_view ending : {"\n", "\r\n", "\r"}) {
        std::string text = "header" + std::string(ending) + "1f600\t[a}\t1\t0.25\t0.5\t0.125";
        // The doubled ending leaves an empty line, which has no tabs and is skipped. The seventh
        // field, "extra", is ignored.
        text += std::string(ending) + std::string(ending) + "2764\t[b}\t0\t0\t0\t1\textra";
        EmojiTable table;
        table.Read(text);
        ASSERT_TRUE(table.FindCell(u"[a}")) << ending.size();
        EXPECT_FLOAT_EQ(table.FindCell(u"[a}")->x, 0.25f);
        EXPECT_FLOAT_EQ(table.FindCell(u"[a}")->y, 0.5f);
        EXPECT_FLOAT_EQ(table.FindCell(u"[a}")->size, 0.125f);
        EXPECT_EQ(*table.FindTag(u"\U0001F600"), u"[a}");
        // Reachable by its tag only.
        EXPECT_TRUE(table.FindCell(u"[b}"));
        EXPECT_FALSE(table.FindTag(u"\u2764"));
    }
    EmojiTable headerOnly;
    headerOnly.Read("1f600\t[a}\t1\t0\t0\t1");
    EXPECT_FALSE(headerOnly.FindCell(u"[a}"));
}

TEST(EmojiTable, StopsAtAMalformedRowAndKeepsTheRowsBeforeIt) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"2764\t[b}\t1\t0\t0", "fewer than six"},
        {"27g4\t[b}\t1\t0\t0\t1", "not hexadecimal"},
        {"2764--1f600\t[b}\t1\t0\t0\t1", "not hexadecimal"},
        {"d800\t[b}\t1\t0\t0\t1", "UTF-16 cannot hold"},
        {"110000\t[b}\t1\t0\t0\t1", "UTF-16 cannot hold"},
        {"2764\t[b}\t1\tx\t0\t1", "does not parse"},
        {"2764\t[a}\t1\t0\t0\t1", "earlier tag"},
        {"1f600\t[b}\t1\t0\t0\t1", "earlier Unicode form"},
    };
    for (const auto& [row, reason] : cases) {
        EmojiTable table;
        // The row under test stands between two good ones: [a} shows that earlier rows survive the
        // exception, and the absence of [c} that reading stops instead of skipping ahead. A
        // repeated Unicode form must not leave its new tag [b} behind either.
        const std::string text = std::string(header) + "1f600\t[a}\t1\t0\t0\t1\n" +
                                 std::string(row) + "\n2b50\t[c}\t1\t0\t0\t1\n";
        EXPECT_THAT([&] { table.Read(text); },
                    ThrowsMessage<std::invalid_argument>(HasSubstr(reason)))
            << row;
        EXPECT_TRUE(table.FindCell(u"[a}")) << row;
        EXPECT_FALSE(table.FindCell(u"[b}")) << row;
        EXPECT_FALSE(table.FindCell(u"[c}")) << row;
    }
}

TEST(EmojiMarkup, SubstitutesFourUnitsBeforeTwoAndNeverThree) {
    const EmojiTable table = TableOf("1f44d\t[p}\t1\t0\t0\t1\n"
                                     "1f44d-1f3fb\t[q}\t1\t0\t0\t1\n"
                                     "2764-fe0f-2764\t[r}\t1\t0\t0\t1\n"
                                     "2764\t[s}\t1\t0\t0\t1\n");
    // The thumb with a skin tone is four units and takes [q}, not [p} plus a stray tone. The
    // heart, its variation selector and the second heart match the three-unit row, yet each heart
    // becomes [s} and the selector stays.
    EXPECT_EQ(EmojiMarkup::SubstituteForms("a👍🏻b👍c❤️❤", table), "a[q}b[p}c[s}\uFE0F[s}");
    // No table is asked here, so a well-formed tag becomes "%" even if unknown. "[}" is empty,
    // "[é}" holds a letter outside ASCII, and "[x" is cut off by the next bracket, so these stay.
    EXPECT_EQ(EmojiMarkup::ReplaceTags("[a1}[}[x[B}x}[é}"), "%[}[x%x}[é}");
}

struct Layout {
    std::string_view text;
    // Keeps the tag that replaced a raw emoji, five characters for [red}, so positions in `shown`
    // do not fit it.
    std::string_view output;
    std::string_view shown;
    // Units of the tags in `shown` that have a cell. In the first case [nope} takes unit 3 without
    // an entry, which puts [green} at 4.
    std::vector<int> emoji;
    /// Each link's name and its units in `shown`.
    std::vector<std::tuple<std::string, int, int>> links;
};

// Every emoji must name its own "%", and every link its own text, whatever stands before them.
TEST(EmojiMarkup, PlacesEachEmojiAndLinkOnItsOwnUnits) {
    const Layout cases[] = {
        {"[red}[red}x[nope}[green}", "%%x%%", "%%x%%", {0, 1, 4}, {}},
        // A raw emoji becomes its tag, and shows as the plain placeholder.
        {"😀[green}", "[red}%", "%%", {1}, {}},
        {"<a href=1+a+b+#ff0000>G o</a>[green}",
         "<color='#ff0000'>G o</color>%",
         "<color='#ff0000'>G o</color>%",
         {28},
         {{"1+a+b+#ff0000", 17, 20}}},
        {"[red}<a href=x>[blue}\n😀</a>!<a href=y+1>z</a>",
         "%<color='#336699'>%\n[red}</color>!<color='#336699'>z</color>",
         "%<color='#336699'>%\n%</color>!<color='#336699'>z</color>",
         {0, 18},
         {{"x", 18, 21}, {"y+1", 47, 48}}},
        // What does not close is shown as it is.
        {"<a href=x>[red}<a href= y>[red}</a",
         "<a href=x>%<a href= y>%</a",
         "<a href=x>%<a href= y>%</a",
         {10, 22},
         {}},
        // A tag in an href is dropped with it.
        {"<a href=[red}></a>",
         "<color='#336699'></color>",
         "<color='#336699'></color>",
         {},
         {{"%", 17, 17}}},
    };
    for (const Layout& layout : cases) {
        // The colour is the fallback for links without a fourth field, hence #336699 in the cases
        // above.
        const EmojiMarkup markup = EmojiMarkup::Build(layout.text, GetTable(), {0x33, 0x66, 0x99});
        EXPECT_EQ(markup.output, layout.output) << layout.text;
        EXPECT_EQ(markup.shown, layout.shown) << layout.text;
        std::vector<int> emoji;
        for (const auto& [unit, cell] : markup.emoji) {
            emoji.push_back(unit);
        }
        EXPECT_EQ(emoji, layout.emoji) << layout.text;
        std::vector<std::tuple<std::string, int, int>> links;
        for (const EmojiLink& link : markup.links) {
            links.emplace_back(link.name, link.begin, link.end);
        }
        EXPECT_EQ(links, layout.links) << layout.text;
    }
}

TEST(EmojiMarkup, TakesTheColourFromTheFourthFieldOrFromTheText) {
    const EmojiMarkup markup =
        EmojiMarkup::Build("<a href=1+2+3+red>a</a><a href=1+2+3+>b</a><a href=1+2+3+#f00+5>c</a>",
                           GetTable(), {255, 0, 16, 128});
    ASSERT_EQ(markup.links.size(), 3);
    EXPECT_EQ(markup.links[0].colorText, "red");
    EXPECT_EQ(markup.links[1].colorText, "#FF0010");
    EXPECT_EQ(markup.links[2].colorText, "#f00");
}

// Hostile texts from chat: none may cost more than its length, nor fail.
TEST(EmojiMarkup, TakesHostileTextInItsStride) {
    // Looking for a closing tag from each opening to the end of the text would take quadratic time
    // here.
    std::string unclosed;
    while (unclosed.size() < (1 << 20)) {
        unclosed += "<a href=x>";
    }
    // No ">" ever ends a value, while a new opening follows every 16 characters.
    std::string values(1 << 20, 'v');
    values.replace(0, 8, "<a href=");
    for (std::size_t i = 8; i + 8 < values.size(); i += 16) {
        values.replace(i, 8, "<a href=");
    }
    for (const std::string& text : {unclosed, values}) {
        const EmojiMarkup markup = EmojiMarkup::Build(text, GetTable(), {});
        EXPECT_TRUE(markup.links.empty());
        EXPECT_EQ(markup.output, text);
    }
    const EmojiMarkup surrogates =
        EmojiMarkup::Build("\xed\xa0\x80[red}\xff<a href=\xed\xb0\x80>", GetTable(), {});
    EXPECT_EQ(surrogates.shown, "\uFFFD%\uFFFD<a href=\uFFFD>");
    ASSERT_EQ(surrogates.emoji.size(), 1);
    // The replacement character is three bytes in UTF-8 but one unit, so the emoji stands at 1.
    EXPECT_EQ(surrogates.emoji[0].first, 1);
}

} // namespace
