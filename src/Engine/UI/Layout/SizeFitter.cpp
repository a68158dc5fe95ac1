/*
 * Resizes its own rectangle, one axis at a time, to the minimum or preferred size that
 * `Layout::Measure` reports for it.
 */
#include "Engine/UI/Layout/SizeFitter.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/UI/Layout/Layout.h"

inline namespace Engine {

DEFINE_TYPE(SizeFitter) {
    table.Field<&SizeFitter::horizontalFit>("horizontalFit")
        .Field<&SizeFitter::verticalFit>("verticalFit");
}

void SizeFitter::Fit(int axis) {
    const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    // An unconstrained axis is neither measured nor written, so its size stays as it was set.
    if (mode != FitMode::Unconstrained) {
        RectTransform& rect = GetRectTransform();
        const LayoutSize size = Layout::Measure(rect, axis);
        rect.SetSize(axis, mode == FitMode::MinSize ? size.min : size.preferred);
    }
}

} // namespace Engine
