#pragma once

#include "Engine/UI/Layout/LayoutGroup.h"

inline namespace Engine {

/// Puts its children one after the other. Each gets its minimum size, then as much of its preferred
/// size as there is room for, then its flexible share of the rest.
class LineLayout : public LayoutGroup {
    DECLARE_TYPE(LineLayout, LayoutGroup)

public:
    float GetSpacing() const { return spacing; }
    void SetSpacing(float value) { Set(spacing, value); }

    /// Whether it sizes the children. If not, they keep the size that they have.
    bool IsControlWidth() const { return controlWidth; }
    void SetControlWidth(bool value) { Set(controlWidth, value); }
    bool IsControlHeight() const { return controlHeight; }
    void SetControlHeight(bool value) { Set(controlHeight, value); }

    /// Whether every child counts as flexible.
    bool IsExpandWidth() const { return expandWidth; }
    void SetExpandWidth(bool value) { Set(expandWidth, value); }
    bool IsExpandHeight() const { return expandHeight; }
    void SetExpandHeight(bool value) { Set(expandHeight, value); }

    void Arrange(int axis) override;

protected:
    explicit LineLayout(int mainAxis) : mainAxis(mainAxis) {}

    LayoutSize MeasureChildren(int axis) override;

private:
    bool Controls(int axis) const { return axis == 0 ? controlWidth : controlHeight; }
    LayoutSize MeasureChild(const RectTransform& child, int axis) const;
    void ArrangeAlong(int axis);
    void ArrangeAcross(int axis);
    void PlaceInCell(RectTransform& child, int axis, float start, float size) const;

    const int mainAxis;
    float spacing = 0;
    bool controlWidth = false;
    bool controlHeight = false;
    bool expandWidth = false;
    bool expandHeight = false;
};

/// From left to right.
class RowLayout : public LineLayout {
    DECLARE_TYPE(RowLayout, LineLayout)

public:
    RowLayout() : LineLayout(0) {}
};

/// From top to bottom.
class ColumnLayout : public LineLayout {
    DECLARE_TYPE(ColumnLayout, LineLayout)

public:
    ColumnLayout() : LineLayout(1) {}
};

} // namespace Engine
