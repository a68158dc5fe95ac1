#pragma once

#include "Engine/Base/Collections.h"

#include <span>

/// Jump point search on an eight-connected grid. Main thread.
class JPS {
public:
    /// The cheapest route from start to target as the indices of its jump points; empty when there
    /// is none. A cell is walkable when it shares a bit with `mask`; the start need not be.
    /// `goStraight` drops the points that a straight line of walkable cells leads past.
    ///
    /// Every call fills and returns the same list.
    static Ref<List<int>> SearchPath(std::span<const int> grid, int width, int startIndex,
                                     int targetIndex, int mask, bool goStraight);
};
