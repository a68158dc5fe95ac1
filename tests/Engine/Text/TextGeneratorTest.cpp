/*
 * Lays out marked-up text with a TextGenerator and checks the quads, line breaks and carets that
 * come out. A test adjusts the fixture's settings, calls Populate, and then reads quads, colours,
 * lines or ink of that latest text. One index serves the UTF-16 text, the quads and the layout's
 * characters, so hidden tags and line breaks keep blank quads of their own. Expected widths are
 * either measured under the same settings or built from full-width characters, which are as wide
 * as the font size.
 */
#include "Engine/Text/TextGenerator.h"

#include "Engine/Base/Utf.h"
#include "Engine/Os/Files.h"
#include "Engine/Text/FontFace.h"
#include "Engine/Text/SystemFonts.h"
#include "Support/Directories.h"

#include <gmock/gmock.h>

#include <limits>

namespace {

using Lines = std::vector<std::string>;

class TextGeneratorTest : public testing::Test {
protected:
    void Populate(std::string_view newText) {
        text = Utf::ToUtf16(newText);
        generator.Populate(newText, settings);
    }

    // Quad n starts at vertex 4n, and its corners run clockwise from the upper left, so vertex 3
    // is the minimum and vertex 1 the maximum. An index equal to the text's length is valid and
    // gives the closing quad.
    Rect GetQuad(std::size_t index) const {
        const auto quad = generator.GetVertices().subspan(index * 4, 4);
        return Rect::FromMinMax(quad[3].position.XY(), quad[1].position.XY());
    }

    Color32 GetColor(std::size_t index) const { return generator.GetVertices()[index * 4].color; }

    float GetWidth(std::string_view of) const {
        return TextGenerator::GetPreferredWidth(of, settings);
    }

    Lines GetLines() const {
        Lines lines;
        for (const TextLine& line : generator.GetLayout().GetLines()) {
            lines.push_back(Utf::ToUtf8(text.substr(line.begin, line.end - line.begin)));
        }
        return lines;
    }

    /// The characters whose quads have an area.
    std::string GetInk() const {
        std::u32string ink;
        // The visible count stops before the closing quad. Of a surrogate pair only one unit has a
        // quad with an area, so an emoji is added once.
        for (int i = 0; i < generator.GetVisibleCount(); ++i) {
            if (!GetQuad(i).IsEmpty()) {
                ink += generator.GetLayout().GetCharacters()[i].style.codePoint;
            }
        }
        return Utf::ToUtf8(ink);
    }

    TextSettings settings{.fontSize = 20, .extents = {400, 100}};
    TextGenerator generator;
    std::u16string text;
};

TEST_F(TextGeneratorTest, EveryUnitHasAQuadAndBlankOnesSitAtThePen) {
    Populate("H <b>😀</b>\nx");
    // The source has 13 units, 7 of them in tags, which makes 14 quads and 56 vertices. The extra
    // quad marks the pen position after the last unit.
    ASSERT_EQ(generator.GetVertices().size(), (text.size() + 1) * 4);
    EXPECT_EQ(generator.GetVisibleCount(), static_cast<int>(text.size()));
    EXPECT_EQ(GetInk(), "H😀x");
    EXPECT_EQ(GetQuad(1), (Rect{GetWidth("H"), GetQuad(0).y, 0, 0}));
    EXPECT_EQ(GetQuad(3), (Rect{GetWidth("H "), GetQuad(0).y, 0, 0}));
    EXPECT_EQ(GetQuad(text.size()), (Rect{GetWidth("x"), GetQuad(text.size() - 1).y, 0, 0}));

    const auto h = generator.GetVertices();
    EXPECT_TRUE(h[0].position.x == h[3].position.x && h[0].position.y == h[1].position.y);
    EXPECT_NEAR(GetQuad(0).height, 15, 1) << "as high as the capital, not as the line";
}

TEST_F(TextGeneratorTest, OnlyKnownTagsAreHidden) {
    // A known tag is hidden even if it is left open or its value cannot be read, but a closing tag
    // with nothing to close stays as text. The two malformed bytes become one U+FFFD each.
    const std::pair<const char*, const char*> cases[] = {
        {"<B>a</B><i>b</i><size=9>c</size><color='#f00'>d</color>", "abcd"},
        {"<b>open", "open"},
        {"a</b>", "a</b>"},
        {"<u>1<2<b>3", "<u>1<23"},
        {"<color=nonsense>a</color><size=x>b</size>", "ab"},
        {"<link=a>b", "<link=a>b"},
        {"a\xFF\xE4z", "a\uFFFD\uFFFDz"},
    };
    for (const auto& [source, ink] : cases) {
        Populate(source);
        EXPECT_EQ(GetInk(), ink);
    }
    settings.markup = Markup::None;
    Populate("<b>a");
    EXPECT_EQ(GetInk(), "<b>a");
}

TEST_F(TextGeneratorTest, StylesNestAndTheTextsAlphaFadesThem) {
    settings.color = {1, 2, 3, 51};
    Populate("<color=Red>a<color=#0f08>b</color>c</color>d");
    EXPECT_EQ(GetColor(text.find('a')), (Color32{255, 0, 0, 51}));
    // The short form #0f08 has an alpha of 0x88, or 136. The text's own alpha of 51 scales it: 136
    // * 51 / 255 is 27.2, stored as 27.
    EXPECT_EQ(GetColor(text.find('b')), (Color32{0, 255, 0, 27}));
    // Searching for c alone would stop inside the first color tag.
    EXPECT_EQ(GetColor(text.find(u">c") + 1), (Color32{255, 0, 0, 51}));
    EXPECT_EQ(GetColor(text.size() - 1), settings.color);

    EXPECT_GT(GetWidth("<b>mm</b>"), GetWidth("mm"));
    EXPECT_GT(GetWidth("<b>中中</b>"), GetWidth("中中"));
    EXPECT_EQ(GetWidth("<size=40>中</size>中"), 60);
}

TEST_F(TextGeneratorTest, QuadTagReservesABlankBoxOnTheBaseline) {
    settings.pixelsPerUnit = 2;
    Populate("H<quad size=30 width=2 type=image index=1 len=1 />H");
    // A size of 30, a width factor of 2 and two pixels per unit make the box 60 high and 120 wide.
    // The extents of 100 become 200 pixels, so the quad can reach exactly 200 only if its line has
    // grown as high as the quad.
    EXPECT_EQ(GetQuad(1), (Rect{GetWidth("H"), GetQuad(0).y, 120, 60}));
    EXPECT_EQ(GetQuad(1).GetYMax(), 200) << "the line grows to hold it";
    EXPECT_GE(GetQuad(text.size() - 1).x, GetQuad(1).GetXMax());
    EXPECT_EQ(generator.GetVertices()[5].uv0, Vector2::Zero());
}

TEST_F(TextGeneratorTest, WrapsAtWordsAndBetweenCjkCharacters) {
    const struct {
        const char* room;
        const char* text;
        Lines lines;
    } cases[] = {
        {"one two", "one two six", {"one two ", "six"}},
        {"oooo", "oooooo", {"oooo", "oo"}},
        {"一二三", "一二三四五", {"一二三", "四五"}},
        {"一二三", "一二三。四", {"一二", "三。四"}},
        {"一二三", "一二「三」", {"一二", "「三」"}},
        {"i", "น้ำที่", {"น้ำ", "ที่"}},
        {"wide enough", "a\n\nb\n", {"a\n", "\n", "b\n", ""}},
    };
    for (const auto& c : cases) {
        // The room is given as a text and measured, so the cases do not depend on the advances of
        // a particular font.
        settings.extents.x = GetWidth(c.room);
        Populate(c.text);
        // A space at a break stays on its line even though it passes the edge. 。 may not begin a
        // line and 「 may not end one, so each takes 三 with it to the next line. A final newline
        // opens one more, empty line, which counts in the height: the last case has four lines and
        // is 96 high.
        EXPECT_EQ(GetLines(), c.lines);
        EXPECT_EQ(TextGenerator::GetPreferredHeight(c.text, settings), 24.0f * c.lines.size());
    }
}

TEST_F(TextGeneratorTest, AlignsInTheBoxAroundItsPivot) {
    settings.pivot = {0.5f, 0.5f};
    const std::pair<TextAnchor, Vector2> cases[] = {{TextAnchor::UpperLeft, {-200, 26}},
                                                    {TextAnchor::MiddleCenter, {-20, -12}},
                                                    {TextAnchor::LowerRight, {160, -50}}};
    for (const auto& [anchor, corner] : cases) {
        settings.alignment = anchor;
        Populate("中文");
        // Around a central pivot the box spans -200 to 200 and -50 to 50, and the text is 40 by
        // 24. At the upper left the caret's lower corner is at 50 - 24 = 26; at the lower right
        // the text starts at 200 - 40 = 160.
        EXPECT_EQ(generator.GetLayout().GetCaret(0).GetMin(), corner);
    }
    settings.alignByGeometry = true;
    Populate("中。");
    // The alignment is still LowerRight from the loop's last turn. By geometry it is the ink of 。
    // that touches the right edge, not the end of its advance.
    EXPECT_EQ(GetQuad(1).GetXMax(), 200);
}

TEST_F(TextGeneratorTest, CutsWhatDoesNotFit) {
    const struct {
        TextOverflow overflow;
        bool wrap;
        float height;
        const char* ink;
    } cases[] = {
        {TextOverflow::Overflow, true, 10, "一二三四五六七"},
        {TextOverflow::Truncate, true, 50, "一二三四五六"},
        {TextOverflow::Truncate, true, 10, ""},
        {TextOverflow::Ellipsis, true, 72, "一二三四五六七"},
        {TextOverflow::Ellipsis, true, 50, "一二三四五…"},
        {TextOverflow::Ellipsis, false, 10, "一二…"},
    };
    for (const auto& c : cases) {
        settings.extents = {60, c.height};
        settings.overflow = c.overflow;
        settings.wrap = c.wrap;
        Populate("一二三四五六七");
        // Three characters fit across 60, and at 24 a line two lines fit into 50. The ellipsis has
        // to fit in there too, so it takes the place of 六. At a height of 10 Truncate leaves
        // nothing, while Ellipsis still keeps the first line.
        EXPECT_EQ(GetInk(), c.ink);
        EXPECT_EQ(generator.GetVertices().size(), (Utf::Length16(c.ink) + 1) * 4);
    }
}

TEST_F(TextGeneratorTest, BestFitTakesTheLargestSizeThatFits) {
    settings.bestFit = true;
    for (const auto& [width, size] : {std::pair{110.0f, 27}, {999.0f, 40}, {5.0f, 10}}) {
        settings.extents = {width, 50};
        Populate("一二三四");
        // Sizes are whole numbers: four characters in 110 allow 27.5, so 27. The other two widths
        // run into the upper and lower size limits, and the lower one holds even though the text
        // cannot fit at 10.
        EXPECT_EQ(generator.GetLayout().GetFontSize(), size);
    }
}

TEST_F(TextGeneratorTest, CaretPositionsRoundTripThroughPoints) {
    settings.extents.x = 60;
    Populate("ab\n\n一二三四\n");
    const TextLayout& layout = generator.GetLayout();
    for (int i = 0; i <= generator.GetVisibleCount(); ++i) {
        EXPECT_EQ(layout.FindCaret(layout.GetCaret(i).GetCenter()), i);
    }
    // A point above and to the right of everything belongs to the end of the first line, which is
    // 2, before the newline and not after it.
    EXPECT_EQ(layout.FindCaret({500, 500}), 2);
    // Units 6 and 7 are 三, third on the third line, and 四, first on the fourth. Counting 24 down
    // from 100, those lines start at 28 and 4, and a range across a break gives one box for each
    // line.
    EXPECT_EQ(layout.GetRangeBoxes(6, 8), (std::vector<Rect>{{40, 28, 20, 24}, {0, 4, 20, 24}}));
}

TEST_F(TextGeneratorTest, AFullAtlasLeavesEarlierTextsIntact) {
    TextGenerator earlier;
    earlier.Populate("H", settings);
    const Bitmap& pixels = earlier.GetTexture()->GetBitmap();
    // The rows are copied before the second text is made, because pixels refers to the live bitmap
    // and would later only be compared with itself.
    const std::vector<Color32> firstRows(&pixels.At(0, 0), &pixels.At(0, 16));

    std::u32string many;
    for (char32_t c = U'一'; many.size() < 30; ++c) {
        many += c;
    }
    settings.fontSize = 250;
    Populate(Utf::ToUtf8(many));
    EXPECT_EQ(GetInk(), Utf::ToUtf8(many));
    EXPECT_NE(generator.GetTexture(), earlier.GetTexture());
    EXPECT_TRUE(std::equal(firstRows.begin(), firstRows.end(), &pixels.At(0, 0)));
}

TEST_F(TextGeneratorTest, AnySettingsGiveFiniteVertices) {
    using Limits = std::numeric_limits<float>;
    for (const float bad : {Limits::quiet_NaN(), Limits::infinity(), -Limits::max(), 0.0f}) {
        for (const int code : {-7, 0, 1, 2, INT_MAX}) {
            // The code goes into both enums, including values they do not have, and into the size
            // range, which can come out inverted: 2 gives a minimum of 2 and a maximum of -2. Code
            // 1 covers the path without best fit.
            settings = {.fontSize = bad,
                        .lineSpacing = bad,
                        .extents = {bad, bad},
                        .pivot = {bad, bad},
                        .alignment = TextAnchor(code),
                        .alignByGeometry = true,
                        .overflow = TextOverflow(code),
                        .bestFit = code != 1,
                        .bestFitMinSize = code,
                        .bestFitMaxSize = -code,
                        .pixelsPerUnit = bad};
            for (const char* sample :
                 {"", "\n", "a", "<size=1e38>a\n<quad size=inf width=1e38>b"}) {
                Populate(sample);
                for (const Vertex& vertex : generator.GetVertices()) {
                    ASSERT_TRUE(vertex.position.XY().IsFinite());
                }
            }
        }
    }
}

TEST(Font, FallsBackToTheSystemsFontsAndRefusesOtherFiles) {
    const Ref<Font> thai = Font::Decode(Files::Read(SystemFonts.back().regular));
    for (const char32_t character : U"éñß中體あ한ก\uFFFD…") {
        // The loop runs over a string literal and so also visits its terminating zero, which has
        // to be let through.
        EXPECT_TRUE(character == 0 || thai->HasCharacter(character)) << +character;
        EXPECT_TRUE(character == 0 || Font::GetDefault()->HasCharacter(character)) << +character;
    }
    // Both fonts have Latin letters of their own, so a fallback must not step in and give them the
    // same face.
    EXPECT_NE(thai->GetGlyph('a', false).face, Font::GetDefault()->GetGlyph('a', false).face);
    EXPECT_FALSE(thai->HasCharacter(0x10FFFD));
    EXPECT_THROW(Font::Decode("not a font"), std::runtime_error);

    const std::string path = Testing::ScratchDirectory() + "/font.ttf";
    EXPECT_THAT([&] { FontFace::Open(path); }, testing::ThrowsMessage<std::runtime_error>(
                                                   testing::StrEq("there is no such file")));
    Files::Write(path, "not a font");
    EXPECT_THROW(FontFace::Open(path), std::runtime_error);
}

} // namespace
