#pragma once

#include "Engine/UI/RectTransform.h"

inline namespace Engine {

/// The room that a rectangle wants along one axis. The preferred size is at least the minimum.
struct LayoutSize {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

/// Runs the layout groups and size fitters: first all widths, then all heights, each measured from
/// the leaves up and arranged from the top down. Axis 0 is the width, 1 the height. Main thread.
class Layout {
public:
    /// What the object's layout elements ask for.
    static LayoutSize Measure(const RectTransform& rect, int axis);
    static float GetPreferredWidth(const RectTransform& rect) { return Measure(rect, 0).preferred; }
    static float GetPreferredHeight(const RectTransform& rect) {
        return Measure(rect, 1).preferred;
    }

    /// Queues the layout that the rectangle takes part in, if any.
    static void MarkDirty(const RectTransform& rect);

    /// Lays out the rectangle and everything below it.
    static void RebuildNow(const RectTransform& rect);

    /// Rebuilds what is queued. Does nothing from inside itself.
    static void RebuildQueued();
};

} // namespace Engine
