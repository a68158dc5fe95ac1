/*
 * Sizes and places children in equal cells, treating each axis separately. GetLineLength decides
 * how many cells form a line, and both measuring and arranging build on it. A flexible grid
 * derives that from its width, so the width must be settled before the height is measured.
 */
#include "Engine/UI/Layout/GridLayout.h"

#include "Engine/Base/FieldTable.h"

#include <algorithm>

inline namespace Engine {

DEFINE_TYPE(GridLayout) {
    table.Field<&GridLayout::cellSize>("cellSize")
        .Field<&GridLayout::spacing>("spacing")
        .Field<&GridLayout::constraint>("constraint")
        .Field<&GridLayout::constraintCount>("constraintCount");
}

void GridLayout::Arrange(int axis) {
    const int lineLength = GetLineLength();
    const float start = Align(axis, GetExtent(axis, CountCells(axis)));
    ForEachChild([&](RectTransform& child, int index) {
        const int cell = axis == GetFillAxis() ? index % lineLength : index / lineLength;
        const float offset = static_cast<float>(cell) * (cellSize[axis] + spacing[axis]);
        Place(child, axis, start + offset, cellSize[axis]);
    });
}

LayoutSize GridLayout::MeasureChildren(int axis) {
    if (axis == 0 && IsFlexible()) {
        // Its width is still open: it needs one column, and would like to be square.
        const int square = CeilToInt(std::sqrt(GetChildCount()));
        // The minimum is one column, or none without children; 7 children would prefer 3 columns.
        return {GetExtent(0, std::min(square, 1)), GetExtent(0, square), 0};
    }
    const float extent = GetExtent(axis, CountCells(axis));
    return {extent, extent, 0};
}

bool GridLayout::IsFlexible() const {
    return constraint != GridConstraint::FixedColumnCount &&
           constraint != GridConstraint::FixedRowCount;
}

int GridLayout::GetLineLength() const {
    constexpr float rounding = 0.001f;
    // A line has one gap fewer than cells, so one spacing is added to the room: 320 with cells of
    // 100 and gaps of 10 gives 330 / 110 = 3. The rounding term keeps float error from losing the
    // last column.
    const float fitting = (GetRoom(0) + spacing.x + rounding) / (cellSize.x + spacing.x);
    return IsFlexible() ? std::max(FloorToInt(fitting), 1) : constraintCount;
}

int GridLayout::CountCells(int axis) const {
    const int lineLength = GetLineLength();
    if (axis != GetFillAxis()) {
        return CeilToInt(static_cast<double>(GetChildCount()) / lineLength);
    }
    return IsFlexible() ? std::min(lineLength, GetChildCount()) : lineLength;
}

float GridLayout::GetExtent(int axis, int cells) const {
    const auto count = static_cast<float>(cells);
    return cells > 0 ? count * cellSize[axis] + (count - 1) * spacing[axis] : 0;
}

} // namespace Engine
