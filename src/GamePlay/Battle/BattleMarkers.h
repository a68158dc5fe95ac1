#pragma once

#include "Engine/Base/Collections.h"
#include "Engine/Base/Handle.h"
#include "Engine/Math/Color.h"
#include "Engine/Render/Renderer.h"

// What the battle's markers, bars and floating tags share: a fraction that never runs past its
// end, a value that trails down to another, and the palettes and renderer lists that templates
// author and scripts may empty.

/// The smaller of `q` and 1, where a NaN (a zero time over a zero length) counts as the end.
constexpr float AtMostOne(float q) {
    return q < 1 ? q : 1;
}

/// One step of a value that trails down to `floor` and never past it; a step that is not a number
/// puts it at rest there.
constexpr float TrailDown(float value, float floor, float step) {
    const float trailed = value - step;
    return trailed > floor ? trailed : floor;
}

/// Entry `index` of a palette counted from 1, or null for an index outside it or no palette.
inline const Color* FindPaletteColor(const Ref<Array<Color>>& colors, int index) {
    if (!colors || index < 1 || index > colors->GetCount()) {
        return nullptr;
    }
    return &colors->items[static_cast<std::size_t>(index) - 1];
}

/// Calls `visit` with each renderer of the list that is still alive; nothing without a list.
template <class Visit>
void ForEachRenderer(const Ref<Array<Handle<Renderer>>>& renderers, Visit visit) {
    if (!renderers) {
        return;
    }
    for (const Handle<Renderer>& renderer : renderers->items) {
        if (renderer) {
            visit(*renderer);
        }
    }
}
