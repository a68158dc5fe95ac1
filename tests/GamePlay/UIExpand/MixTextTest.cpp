#include "GamePlay/UIExpand/MixText.h"

#include "Engine/Render/Texture2D.h"
#include "Support/Canvases.h"
#include "Support/Frames.h"

#include <gtest/gtest.h>

using namespace UIExpand;
using namespace Testing;

namespace {

/// A mixed text 300 by 100 whose pictures come from a 256 by 128 atlas of 32 by 32 cells: 8
/// columns and 4 rows.
struct Mixed {
    Mixed() {
        AddRect(*text, {0, 0, 300, 100}).GetSceneObject().AddComponent<SpriteGraphic>();
        text->SetText("");
        pictures()->tex = MakeRef<Texture2D>(256, 128);
    }
    ~Mixed() { Object::DestroyImmediate(canvas->GetSceneObject()); }

    Handle<SpriteGraphic> pictures() const { return text->GetComponentInChildren<SpriteGraphic>(); }

    /// The pictures as drawn after a frame.
    std::span<const Vertex> Draw(std::string value) const {
        text->SetText(std::move(value));
        RunFrames();
        return pictures()->GetMesh().GetVertices();
    }

    const Handle<Canvas> canvas = AddCanvas();
    const Handle<MixText> text = AddWidget<MixText>(*canvas, {0, 0, 300, 100});
};

} // namespace

TEST(MixText, StandsEachPictureOnItsBoxWithItsCellAndAStillOneInWhite) {
    const Mixed mixed;
    const std::span<const Vertex> drawn =
        mixed.Draw("ab<quad size=20 width=3 type=strip index=5 len=3 />c"
                   "<quad size=20 width=2 type=Image index=9 len=1 />");
    ASSERT_EQ(drawn.size(), 8u);
    const std::span<const Vertex> text = mixed.text->GetMesh().GetVertices();
    EXPECT_EQ(drawn[0].position, text[2 * 4 + 3].position);
    EXPECT_EQ(drawn[1].position, drawn[0].position + Vector3(60, 20, 0));
    // The strip's lower-left cell, with its frame count and index for the material.
    EXPECT_EQ(drawn[1].uv0, Vector2(0.125f, 0.25f));
    EXPECT_EQ(drawn[0].color, (Color32{3, 5, 255, 255}));
    // Cell 9 is row 1, column 1, from the top left; the picture after a strip is white again.
    const std::string_view strip = "<quad size=20 width=3 type=strip index=5 len=3 />";
    const std::size_t still = std::string_view("ab").size() + strip.size() + 1;
    EXPECT_EQ(drawn[4].position, text[still * 4 + 3].position);
    EXPECT_EQ(drawn[5].position, drawn[4].position + Vector3(40, 20, 0));
    EXPECT_EQ(drawn[4].uv0, Vector2(0.125f, 0.5f));
    EXPECT_EQ(drawn[5].uv0, Vector2(0.25f, 0.75f));
    EXPECT_EQ(drawn[4].color, (Color32{255, 255, 255, 255}));
    EXPECT_EQ(mixed.pictures()->GetAniLenght(), 1);

    // Cells of no width make one column: the index is the row.
    mixed.pictures()->spSize = {0, 32};
    const std::span<const Vertex> narrow =
        mixed.Draw("<quad size=20 width=1 type=image index=2 len=1 />");
    ASSERT_EQ(narrow.size(), 4u);
    EXPECT_EQ(narrow[0].uv0, Vector2(0, 0.25f));
    EXPECT_EQ(narrow[1].uv0, Vector2(0, 0.5f));
}

TEST(MixText, DrawsNoPictureWhoseBoxWasCutOffAndKeepsThePicturesWhenATagDoesNotRead) {
    const Mixed mixed;
    mixed.text->SetOverflow(TextOverflow::Truncate);
    EXPECT_TRUE(
        mixed.Draw("a\n\n\n\n\n\n\n\n<quad size=20 width=1 type=image index=0 len=1 />").empty());
    EXPECT_EQ(mixed.Draw("<quad size=20 width=1 type=image index=0 len=1 />").size(), 4u);
    const std::string unread = "<quad size=20% width=1 type=image index=0 len=1 />";
    EXPECT_THROW(mixed.text->SetText(unread), std::invalid_argument);
    EXPECT_EQ(mixed.text->GetText(), unread);
    RunFrames();
    EXPECT_EQ(mixed.pictures()->GetMesh().GetVertexCount(), 4);
}
