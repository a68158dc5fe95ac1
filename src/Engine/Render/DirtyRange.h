#pragma once

#include <algorithm>
#include <cstddef>

inline namespace Engine {

/// The smallest run of elements that covers all that changed since the last upload.
struct DirtyRange {
    size_t first = 0;
    size_t end = 0;

    bool IsEmpty() const { return first >= end; }

    void Add(size_t start, size_t count) {
        first = IsEmpty() ? start : std::min(first, start);
        end = std::max(end, start + count);
    }
};

} // namespace Engine
