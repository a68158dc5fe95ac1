#pragma once

#include "Engine/Text/TextLayout.h"

inline namespace Engine {

/// The part of an edited text that fits its box: a run of characters when lines do not wrap, and a
/// run of lines when they do. It scrolls no further than it takes to keep the caret in sight.
struct TextViewport {
    /// `layout` holds the whole text, arranged with `settings`.
    void Follow(int caret, const TextLayout& layout, const TextSettings& settings);

    /// In UTF-16 units.
    int begin = 0;
    int end = 0;
};

} // namespace Engine
