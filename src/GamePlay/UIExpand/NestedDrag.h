#pragma once

#include "Engine/UI/ScrollRect.h"

/// What the nested scroll views share: how a drag's direction is read, and the end of a gesture.
namespace NestedDrag {

/// Equal deltas count as vertical.
inline bool IsHorizontal(const PointerEventData& event) {
    return std::abs(event.delta.x) > std::abs(event.delta.y);
}

/// Switches both views on again once a gesture is over; either may be gone by then.
inline void EnableBoth(const Handle<ScrollRect>& outer, const Handle<ScrollRect>& own) {
    if (outer) {
        outer->SetEnabled(true);
    }
    if (own) {
        own->SetEnabled(true);
    }
}

} // namespace NestedDrag
