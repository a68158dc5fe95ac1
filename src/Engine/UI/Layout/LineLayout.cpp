/*
 * Lays children out in a line along `mainAxis` and aligns or stretches them across it.
 * `MeasureChildren` adds up the wishes along the line and takes the largest across it; arranging
 * then divides the real room by the stored totals. Both go through `MeasureChild`, so the same
 * rules for control and expansion apply in each pass.
 */
#include "Engine/UI/Layout/LineLayout.h"

#include "Engine/Base/FieldTable.h"

#include <algorithm>

inline namespace Engine {

DEFINE_TYPE(LineLayout) {
    table.Field<&LineLayout::spacing>("spacing")
        .Field<&LineLayout::controlWidth>("controlWidth")
        .Field<&LineLayout::controlHeight>("controlHeight")
        .Field<&LineLayout::expandWidth>("expandWidth")
        .Field<&LineLayout::expandHeight>("expandHeight");
}

DEFINE_TYPE(RowLayout) {}

DEFINE_TYPE(ColumnLayout) {}

void LineLayout::Arrange(int axis) {
    axis == mainAxis ? ArrangeAlong(axis) : ArrangeAcross(axis);
}

LayoutSize LineLayout::MeasureChildren(int axis) {
    LayoutSize total;
    ForEachChild([&](const RectTransform& child, int index) {
        const LayoutSize size = MeasureChild(child, axis);
        if (axis == mainAxis) {
            // Gaps lie between children only, so the first adds none.
            const float gap = index > 0 ? spacing : 0;
            total = {total.min + gap + size.min, total.preferred + gap + size.preferred,
                     total.flexible + size.flexible};
        } else {
            total = {std::max(total.min, size.min), std::max(total.preferred, size.preferred),
                     std::max(total.flexible, size.flexible)};
        }
    });
    return total;
}

LayoutSize LineLayout::MeasureChild(const RectTransform& child, int axis) const {
    const float own = child.GetRect().GetSize()[axis];
    // A child that is not controlled asks for its present size as both minimum and preferred, so
    // it never shrinks or grows along with the others.
    LayoutSize size = Controls(axis) ? Layout::Measure(child, axis) : LayoutSize{own, own, 0};
    if (axis == 0 ? expandWidth : expandHeight) {
        size.flexible = std::max(size.flexible, 1.0f);
    }
    return size;
}

void LineLayout::ArrangeAlong(int axis) {
    const LayoutSize total = GetChildrenSize(axis);
    const float room = GetRoom(axis);
    // How far the room reaches from minimum to preferred. Two children of 50 to 100 with spacing
    // 10 total 110 to 210; a room of 160 gives 0.5, so each gets 75 and the line fills it exactly.
    const float growth = InverseLerp(total.min, total.preferred, room);
    // Without a flexible child nothing is handed out, and the line is aligned as a block instead.
    // A surplus of 90 over flexible values 1 and 2 gives them 30 and 60.
    const float surplus = total.flexible > 0 ? std::max(room - total.preferred, 0.0f) : 0;
    const float share = surplus > 0 ? surplus / total.flexible : 0;

    float start = Align(axis, Lerp(total.min, total.preferred, growth) + surplus);
    ForEachChild([&](RectTransform& child, int) {
        const LayoutSize wish = MeasureChild(child, axis);
        const float size = Lerp(wish.min, wish.preferred, growth) + wish.flexible * share;
        PlaceInCell(child, axis, start, size);
        start += size + spacing;
    });
}

void LineLayout::ArrangeAcross(int axis) {
    const float room = GetRoom(axis);
    ForEachChild([&](RectTransform& child, int) {
        const LayoutSize wish = MeasureChild(child, axis);
        // The minimum wins even when it overflows. In a room of 80, a preferred size of 60 stays
        // 60, becomes 80 if flexible, and a minimum of 100 gives 100.
        const float size =
            std::max(wish.min, wish.flexible > 0 ? room : std::min(wish.preferred, room));
        PlaceInCell(child, axis, Align(axis, size), size);
    });
}

void LineLayout::PlaceInCell(RectTransform& child, int axis, float start, float size) const {
    // An uncontrolled child keeps its size and is aligned inside its cell: 40 in a cell of 100,
    // centred, starts 30 further in.
    const float taken = Controls(axis) ? size : child.GetRect().GetSize()[axis];
    Place(child, axis, start + (size - taken) * GetAlignment(axis), taken);
}

} // namespace Engine
