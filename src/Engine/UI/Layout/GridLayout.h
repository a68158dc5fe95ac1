#pragma once

#include "Engine/UI/Layout/LayoutGroup.h"

inline namespace Engine {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
ENUM_NAMES(GridConstraint, Flexible, FixedColumnCount, FixedRowCount);

/// Gives its children one size and puts them in a grid, from the top left: column by column when
/// the rows are fixed, otherwise row by row. A flexible grid has as many columns as fit.
class GridLayout : public LayoutGroup {
    DECLARE_TYPE(GridLayout, LayoutGroup)

public:
    Vector2 GetCellSize() const { return cellSize; }
    void SetCellSize(Vector2 value) { Set(cellSize, value); }
    Vector2 GetSpacing() const { return spacing; }
    void SetSpacing(Vector2 value) { Set(spacing, value); }
    GridConstraint GetConstraint() const { return constraint; }
    void SetConstraint(GridConstraint value) { Set(constraint, value); }

    /// At least 1.
    int GetConstraintCount() const { return constraintCount; }
    void SetConstraintCount(int value) { Set(constraintCount, value < 1 ? 1 : value); }

    void OnFieldsSet() override { SetConstraintCount(constraintCount); }
    void Arrange(int axis) override;

protected:
    LayoutSize MeasureChildren(int axis) override;

private:
    bool IsFlexible() const;

    /// The axis that it fills first, and how many cells lie along it.
    int GetFillAxis() const { return constraint == GridConstraint::FixedRowCount ? 1 : 0; }
    int GetLineLength() const;
    int CountCells(int axis) const;
    float GetExtent(int axis, int cells) const;

    Vector2 cellSize{100, 100};
    Vector2 spacing;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;
};

} // namespace Engine
