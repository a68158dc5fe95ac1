/*
 * Checks both kinds of text label: how they look, how many draw calls they need, how they measure
 * themselves and where their links are. The drawing test compares a whole frame with a stored
 * picture, so it covers shaping, markup and ellipsis together. The others read the mesh or the
 * text info after a frame has run.
 */
#include "Engine/UI/Text.h"

#include "Engine/Render/Painter.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/SdfText.h"
#include "Support/Canvases.h"
#include "Support/Frames.h"
#include "Support/Pictures.h"

namespace {

using namespace Testing;

// Mixes scripts, nests bold inside a colour and changes the size within a line, so one label takes
// in many cases.
constexpr const char* Sample =
    "AVAST, Größe <b>bold</b> <i>italic</i> <color=orange>正在解压<b>资源</b>，"
    "请稍候。</color>ダウンロード 다운로드 <size=30>น้ำที่ปู่ป้า</size> กำลังโหลด";

template <class T>
Handle<T> AddText(const Component& parent, const Rect& area, std::string text, int size = 20) {
    const Handle<T> label = AddWidget<T>(parent, area);
    label->SetText(std::move(text));
    label->SetFontSize(size);
    return label;
}

TEST(Text, DrawsLatinCjkAndThaiInOneBatchOfEachKind) {
    OpenScreen(480, 320);
    const Handle<Canvas> canvas = AddCanvas();
    AddText<Text>(*canvas, {10, 220, 460, 90}, Sample);
    AddText<Text>(*canvas, {10, 195, 460, 20}, "small 小字 เล็ก", 12);
    AddText<SdfText>(*canvas, {10, 100, 460, 90}, Sample);
    AddText<SdfText>(*canvas, {10, 75, 460, 20}, "small 小字 เล็ก", 12);
    // Scaled up five times by its transform, to show distance field glyphs far above their font
    // size.
    const auto scaled = AddText<SdfText>(*canvas, {280, 40, 60, 24}, "R城ก");
    scaled->GetTransform().SetLocalScale({5, 5, 1});
    const auto cut = AddText<SdfText>(*canvas, {10, 20, 130, 30}, "Too long to be shown");
    cut->SetOverflow(TextOverflow::Ellipsis);
    EXPECT_TRUE(MatchesReference(DrawFrame(), "Text"));

    // The counter keeps growing, so the difference is taken. Two labels of one kind and four of
    // the other must come to one call per kind, whatever their size or scale.
    const auto before = Painter::GetDrawCallCount();
    RunFrames();
    EXPECT_EQ(Painter::GetDrawCallCount() - before, 2u);
}

TEST(Text, IsDrawnForTheCanvasPixelsButMeasuredInUnits) {
    const Handle<Canvas> canvas = AddCanvas();
    const auto label = AddText<Text>(*canvas, {0, 0, 50, 100}, "一二三");
    // The width of the first glyph in the texture. It has to triple with the canvas scale while
    // the glyph's place in units stays put.
    const auto getUvWidth = [&] {
        RunFrames();
        return label->GetMesh().GetVertices()[1].uv0.x - label->GetMesh().GetVertices()[0].uv0.x;
    };
    const float uvWidth = getUvWidth();
    const float right = label->GetMesh().GetVertices()[1].position.x;

    canvas->GetSceneObject().AddComponent<CanvasScaler>()->SetScaleFactor(3);
    EXPECT_NEAR(getUvWidth() / uvWidth, 3, 0.3);
    EXPECT_NEAR(label->GetMesh().GetVertices()[1].position.x, right, 1);
    EXPECT_EQ(label->GetMesh().GetVertexCount(), 12);
    // The preferred width ignores the box: 3 * 20 = 60. The height is for the box of 50, where two
    // characters fit and the third wraps.
    EXPECT_EQ(label->GetPreferredWidth(), 60);
    EXPECT_NEAR(label->GetPreferredHeight(), 47, 1);
}

TEST(SdfText, FindsALinkOnEveryLineThatItCovers) {
    const auto label = AddText<SdfText>(*AddCanvas(), {100, 0, 60, 100},
                                        "<link=\"a\">一</link>二<link=b 2>三四</link>五");
    RunFrames();
    // Three characters fit a line, so the second link covers the end of the first line and the
    // start of the next. Both parts give the same index, and -1 means no link, either between
    // links or below the text.
    const std::pair<Vector2, int> cases[] = {{{110, 90}, 0}, {{130, 90}, -1}, {{150, 90}, 1},
                                             {{110, 65}, 1}, {{130, 65}, -1}, {{110, 20}, -1}};
    for (const auto& [point, link] : cases) {
        EXPECT_EQ(label->FindLinkAt(point, nullptr), link) << point.x << ", " << point.y;
    }
    // Quotes are dropped, and an id without them runs to the closing bracket, space included.
    EXPECT_EQ(label->GetTextInfo()->linkIds, (std::vector<std::string>{"a", "b 2"}));
}

} // namespace
