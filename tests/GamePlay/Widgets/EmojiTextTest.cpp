#include "GamePlay/Widgets/EmojiText.h"

#include "Engine/Content/BuiltinResources.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/SceneObject.h"
#include "Support/Canvases.h"
#include "Support/Directories.h"
#include "Support/ExpectedLog.h"
#include "Support/Frames.h"
#include "Support/Pictures.h"

#include <gtest/gtest.h>

namespace {

using namespace Testing;

/// An emoji text of 400 by 60 units at (20, 20) on an overlay canvas of a 480 by 120 screen, with
/// the tests' table: red, green, blue and yellow cells.
class EmojiTextTest : public testing::Test {
protected:
    EmojiTextTest() {
        BuiltinResources::SetGameFolder(SourceDirectory() + "/tests/data/builtin/");
        OpenScreen(480, 120);
        text = AddWidget<EmojiText>(*AddCanvas(), area);
        text->SetFontSize(20);
        text->SetColor({0.2f, 0.4f, 0.6f, 1});
        text->onHrefClick = [this](std::string name) { clicked.push_back(std::move(name)); };
    }

    void Show(std::string value) {
        text->SetText(std::move(value));
        RunFrames(2);
    }

    /// The quads that take an atlas cell: their places and the cells' lower-left corners.
    std::vector<std::pair<int, Vector2>> GetEmojiQuads() const {
        std::vector<std::pair<int, Vector2>> quads;
        const std::span<const Vertex> vertices = text->GetMesh().GetVertices();
        for (std::size_t i = 0; i < vertices.size(); i += 4) {
            if (vertices[i].uv1 != Vector2{}) {
                quads.emplace_back(static_cast<int>(i / 4), vertices[i].uv1);
            }
        }
        return quads;
    }

    /// The middle of a quad of the mesh, on the screen.
    Vector2 ScreenOf(int quad) const {
        Vector3 sum;
        for (int i = 0; i < 4; ++i) {
            sum = sum +
                  text->GetMesh().GetVertices()[static_cast<std::size_t>(quad * 4 + i)].position;
        }
        return area.GetCenter() + Vector2(sum.x, sum.y) / 4;
    }

    Handle<Image> GetUnderline(int index) const {
        const Handle<Transform> line =
            text->GetTransform().Find("underline" + std::to_string(index));
        return line ? line->GetSceneObject().GetComponent<Image>() : nullptr;
    }

    const Rect area{20, 20, 400, 60};
    Handle<EmojiText> text;
    std::vector<std::string> clicked;
};

// Fault: emoji after a link or a raw emoji were placed by the text as set, and so on other glyphs.
TEST_F(EmojiTextTest, DrawsEachEmojiOnItsOwnPlaceholder) {
    Show("<a href=1+a+b+#ff0000>Go</a>😀[green} x[blue}[nope}[red}");
    EXPECT_EQ(text->GetOutputText(), "<color='#ff0000'>Go</color>[red}% x%%%");
    EXPECT_EQ(text->GetEmojiText(), "<a href=1+a+b+#ff0000>Go</a>😀% x%%%");
    const float e = 0.5f / 64;
    const std::vector<std::pair<int, Vector2>> expected{
        {28, {0.5f + e, 0.5f + e}}, {31, {e, e}}, {33, {e, 0.5f + e}}};
    EXPECT_EQ(GetEmojiQuads(), expected);
    // The square stands on its glyph's box: a side of 0.95 of its height.
    const std::span<const Vertex> quad = text->GetMesh().GetVertices().subspan(28 * 4, 4);
    EXPECT_NEAR(quad[2].position.x - quad[0].position.x, quad[2].position.y - quad[0].position.y,
                1e-3f);
}

// Fault: link ranges counted no white space and four less per emoji, and so missed the link. A
// line that starts no further left than the one before it is a line of its own too.
TEST_F(EmojiTextTest, ReportsATapOnEitherLineOfALinkWithItsWholeValue) {
    text->GetRectTransform().SetSizeDelta({70, 100});
    Show("[red}<a href=7+x+y+#00ff00>Go on and on</a> <a href=word>w</a>");
    ASSERT_EQ(text->GetHrefInfos().size(), 2);
    const EmojiText::HrefInfo& wrapped = text->GetHrefInfos()[0];
    EXPECT_EQ(wrapped.startIndex, 18 * 4);
    EXPECT_EQ(wrapped.endIndex, 30 * 4 - 1);
    // "Go on", "and on", "on": a box for each line, although the last two start alike.
    ASSERT_EQ(wrapped.boxes.size(), 3);
    EXPECT_EQ(wrapped.color, Color(0, 1, 0, 1));

    Click(ScreenOf(18));
    Click(ScreenOf(29));
    EXPECT_EQ(CountLogged("点击了:7+x+y+#00ff00"), 2);
    // A field that is no number is the scripts' business.
    Click(ScreenOf(text->GetHrefInfos()[1].startIndex / 4));
    EXPECT_EQ(CountLogged("点击了:word"), 1);
    EXPECT_EQ(clicked, (std::vector<std::string>{"7+x+y+#00ff00", "7+x+y+#00ff00", "word"}));
    // Outside the links, nothing.
    Click(area.GetMin() + Vector2(1, 1));
    EXPECT_EQ(clicked.size(), 3);
}

// Fault: a quad that started below the box was taken for the next line, so a raised glyph at
// the start of a link had a box and an underline of its own, high on the line.
TEST_F(EmojiTextTest, UnderlinesALinkThatStartsWithARaisedGlyphOnceOnItsLine) {
    for (const std::string link : {"^ b", "-[red}"}) {
        Show("<a href=x>" + link + "</a>");
        ASSERT_EQ(text->GetHrefInfos()[0].boxes.size(), 1) << link;
        const Handle<Image> line = GetUnderline(1);
        EXPECT_FALSE(line && line->GetSceneObject().IsActiveSelf()) << link;
    }
}

TEST_F(EmojiTextTest, KeepsAnUnderlineUnderEachLineInItsColourAndReusesThem) {
    Show("<a href=1+2+3+#ff0000>ab</a> and <a href=1+2+3+nocolour>cd</a>");
    const Handle<Image> first = GetUnderline(0);
    const Handle<Image> second = GetUnderline(1);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->GetSprite()->GetTexture()->GetPixel(0, 0), Color(1, 0, 0, 1));
    EXPECT_EQ(second->GetSprite()->GetTexture()->GetPixel(0, 0), Color(0, 0, 0, 0));
    EXPECT_EQ(first->GetSprite()->GetTexture()->GetHeight(), 1);
    // At font size 20 it lies a unit under the link's lowest vertex.
    const EmojiText::HrefBound& bound = text->GetHrefInfos()[0].boxes[0];
    EXPECT_FLOAT_EQ(first->GetRectTransform().GetLocalPosition().y, bound.textBound.y);

    // Fault: a link of no width asked for a texture of none.
    Show("<a href=x> </a>");
    ASSERT_EQ(GetUnderline(0), first);
    EXPECT_TRUE(first->GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(second->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(first->GetSprite()->GetTexture()->GetWidth(), 1);
    // The text's own colour, opaque.
    EXPECT_EQ(first->GetSprite()->GetTexture()->GetPixel(0, 0), Color(0.2f, 0.4f, 0.6f, 1));

    // Each point of size above 20 lowers it by a fifth of a unit more, and each below raises it.
    for (const auto& [size, drop] : {std::pair(30, 3.0f), std::pair(10, -1.0f)}) {
        text->SetFontSize(size);
        Show("<a href=x>ab</a>");
        const EmojiText::HrefInfo& link = text->GetHrefInfos()[0];
        float lowest = std::numeric_limits<float>::max();
        for (int i = link.startIndex; i < link.endIndex; ++i) {
            lowest = std::min(lowest, text->GetMesh().GetVertices()[std::size_t(i)].position.y);
        }
        EXPECT_NEAR(first->GetRectTransform().GetLocalPosition().y, lowest - drop, 1e-4f) << size;
    }

    Show("none");
    EXPECT_FALSE(first->GetSceneObject().IsActiveSelf());
    Object::DestroyImmediate(text);
    RunFrames();
    EXPECT_FALSE(first);
}

TEST_F(EmojiTextTest, DrawsEmojiAfterALinkAndARawOneAndUnderlinesInTheirColours) {
    Show("<a href=1+2+3+#ff3030>link</a>[green}😀[blue} <a href=1+2+3+#3060ff>two</a>[red}");
    EXPECT_TRUE(MatchesReference(DrawFrame(), "EmojiTextLine"));
}

TEST_F(EmojiTextTest, GivesAMaterialThatLostItsShaderTheEmojiShaderAndLeavesOthers) {
    EXPECT_EQ(text->GetMaterial()->GetShader()->GetName(), "Custom/UI/EmojiFont");
    const auto lost = MakeRef<Material>(nullptr);
    const auto own = Material::WithShader("UI/Default");
    for (const Ref<Material>& material : {lost, own}) {
        text->SetMaterial(material);
        text->SetVerticesDirty();
    }
    EXPECT_EQ(lost->GetShader()->GetName(), "Custom/UI/EmojiFont");
    EXPECT_EQ(own->GetShader()->GetName(), "UI/Default");
}

TEST_F(EmojiTextTest, SurvivesHostileText) {
    std::string unclosed;
    while (unclosed.size() < (1 << 20)) {
        unclosed += "<a href=x>";
    }
    Show(unclosed);
    EXPECT_TRUE(text->GetHrefInfos().empty());
    Show("\xed\xa0\x80<a href=\xed\xb0\x80>\xff</a>[red}\xf0\x9f");
    EXPECT_EQ(text->GetHrefInfos().size(), 1);
    Click(ScreenOf(text->GetHrefInfos()[0].startIndex / 4));
}

} // namespace
