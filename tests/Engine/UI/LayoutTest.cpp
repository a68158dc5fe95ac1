/*
 * Builds small trees of layout components, lets them settle and compares where the children end
 * up. Most tests change a property and run frames, as an application would; the nested one forces
 * a single rebuild instead, to show that one pass is enough. Places are measured from the top left
 * of the parent, so the expected numbers can be added up in reading order.
 */
#include "Engine/UI/Layout/Layout.h"
#include "Engine/Base/FieldTable.h"
#include "Engine/UI/Layout/GridLayout.h"
#include "Engine/UI/Layout/LayoutElement.h"
#include "Engine/UI/Layout/LineLayout.h"
#include "Engine/UI/Layout/SizeFitter.h"
#include "Support/Canvases.h"
#include "Support/Frames.h"

#include <gtest/gtest.h>

using namespace Testing;

namespace {

/// Like wrapped text: the narrower, the taller.
class Paragraph : public UIComponent, public ILayoutElement {
    DECLARE_TYPE(Paragraph, UIComponent)

public:
    // Uses the width as it is at the time of the call, so the width must be set, and not zero,
    // before a height is asked for. At a width of 50 it gives 40.
    float GetPreferredHeight() override { return 2000 / GetRectTransform().GetRect().width; }
};

DEFINE_TYPE(Paragraph) {}

/// From the top left of its parent, with y down.
Rect PlaceOf(const Component& child) {
    const RectTransform& rect = *RectTransform::Of(child.GetSceneObject());
    const RectTransform& parent = *rect.GetParent().As<RectTransform>();
    const Rect area = rect.GetRectIn(parent);
    // Measuring from the edges of the parent's rect keeps its pivot out of the result. A child 20
    // high at the bottom of a parent 50 high gets y = 50 - 20 = 30.
    return {area.x - parent.GetRect().x, parent.GetRect().GetYMax() - area.GetYMax(), area.width,
            area.height};
}

Handle<SizeFitter> FitHeight(const Component& to) {
    const Handle<SizeFitter> fitter = to.GetSceneObject().AddComponent<SizeFitter>();
    fitter->SetVerticalFit(FitMode::PreferredSize);
    return fitter;
}

} // namespace

TEST(Layout, ARowGivesMinimumThenPreferredThenFlexible) {
    const Handle<RowLayout> row = AddWidget<RowLayout>(*AddCanvas(), {0, 0, 0, 50});
    row->SetControlWidth(true);
    row->SetSpacing(10);
    row->SetPadding({5, 5, 0, 0});
    row->SetChildAlignment(TextAnchor::LowerLeft);
    const Handle<LayoutElement> first = AddWidget<LayoutElement>(*row, {0, 0, 1, 20});
    first->SetMinWidth(20);
    first->SetPreferredWidth(60);
    const Handle<LayoutElement> second = AddWidget<LayoutElement>(*row, {0, 0, 1, 30});
    second->SetMinWidth(40);
    second->SetFlexibleWidth(1);

    // Padding and spacing take 20. At 50 the remaining 30 are less than the minimums of 20 and 40,
    // which are kept all the same. At 100 the 80 left cover them, and the spare 20 takes the first
    // towards its preferred 60. At 120 it reaches 60, and at 200 the rest goes to the flexible
    // second.
    for (const auto& [width, firstWidth, secondWidth] :
         {std::tuple{50.f, 20.f, 40.f}, {100, 40, 40}, {120, 60, 40}, {200, 60, 120}}) {
        row->GetRectTransform().SetSize(0, width);
        RunFrames();
        EXPECT_EQ(PlaceOf(*first), (Rect{5, 30, firstWidth, 20})) << width;
        EXPECT_EQ(PlaceOf(*second), (Rect{15 + firstWidth, 20, secondWidth, 30})) << width;
    }
}

TEST(Layout, AColumnFollowsItsChildrenComingGoingAndGrowing) {
    const Handle<ColumnLayout> column = AddWidget<ColumnLayout>(*AddCanvas(), {0, 0, 100, 0});
    FitHeight(*column);
    RectTransform& first = AddRect(*column, {0, 0, 10, 10});
    const Handle<LayoutElement> second = AddWidget<LayoutElement>(*column, {0, 0, 10, 20});
    RectTransform& last = AddRect(*column, {0, 0, 10, 40});
    // Gives the top of the last child and the height of the column. The steps build on one
    // another: 10 + 20 = 30 and 70 at first, then 35 and 75 once the first child is 15 high.
    const auto settled = [&] {
        RunFrames();
        return Vector2{PlaceOf(last).y, PlaceOf(*column).height};
    };
    EXPECT_EQ(settled(), (Vector2{30, 70}));
    first.SetSize(1, 15);
    EXPECT_EQ(settled(), (Vector2{35, 75}));
    // The inactive child no longer takes room, leaving 20 + 40 = 60.
    first.GetSceneObject().SetActive(false);
    EXPECT_EQ(settled(), (Vector2{20, 60}));
    last.SetAsFirstSibling();
    EXPECT_EQ(settled(), (Vector2{0, 60}));
    second->SetIgnoreLayout(true);
    EXPECT_EQ(settled(), (Vector2{0, 40}));
}

TEST(Layout, NestedFittersSettleInOneRebuildWithWidthsBeforeHeights) {
    RectTransform& window = AddRect(*AddCanvas(), {0, 0, 500, 500});
    const Handle<ColumnLayout> column = AddWidget<ColumnLayout>(window, {0, 0, 50, 0});
    column->SetControlWidth(true);
    column->SetExpandWidth(true);
    FitHeight(*column);
    FitHeight(*AddWidget<Paragraph>(*column, {0, 0, 1, 1}));
    FitHeight(*AddWidget<Paragraph>(*column, {0, 0, 1, 1}));

    // The window has no layout of its own, so the rebuild has to find the column below it. The
    // paragraphs start with a width of 1, for which they want 2000; once widened to 50 they want
    // 40 each. A sum of 80 therefore shows that widths were settled before heights were read.
    Layout::RebuildNow(window);
    EXPECT_EQ(PlaceOf(*column).height, 80);
    EXPECT_EQ(Layout::GetPreferredHeight(column->GetRectTransform()), 80);
}

TEST(Layout, AGridFillsByItsConstraint) {
    const Handle<GridLayout> grid = AddWidget<GridLayout>(*AddCanvas(), {0, 0, 100, 0});
    grid->SetCellSize({30, 20});
    grid->SetSpacing({5, 2});
    FitHeight(*grid);
    for (int i = 0; i < 5; ++i) {
        AddRect(*grid, {});
    }
    using enum GridConstraint;
    // Three columns fill the width exactly: 3 * 30 + 2 * 5 = 100. The fifth cell is then second in
    // the second row, at (35, 22). The fixed cases use the default count, which comes to two: with
    // two columns it starts a third row at y = 44, while with two rows the cells run down the
    // columns and it heads the third one at x = 70.
    for (const auto& [constraint, lastCell, height] : {std::tuple{Flexible, Vector2{35, 22}, 42.f},
                                                       {FixedColumnCount, {0, 44}, 64},
                                                       {FixedRowCount, {70, 0}, 42}}) {
        grid->SetConstraint(constraint);
        RunFrames();
        EXPECT_EQ(PlaceOf(grid->GetTransform().GetChild(4)),
                  Rect::FromPositionSize(lastCell, {30, 20}));
        EXPECT_EQ(PlaceOf(*grid).height, height);
    }
}
