#pragma once

#include "Engine/Base/Collections.h"

#include <span>

/// A route by a greedy walk that scores cells as A* does: quick on open ground, and not always the
/// shortest. Where the walk goes on too long, a real A* answers. Main thread.
class AStar {
public:
    /// The indices of the source, of the cells where the route turns, and of the target. A cell is
    /// walkable when its value and `mask` give more than 0; a route may cut corners.
    ///
    /// Empty when source and target are the same, when either is not walkable, and when there is no
    /// route; only the target when the source has no walkable neighbour. Throws when `grid` is
    /// smaller than its stated size. Every call fills and returns the same list.
    static Ref<List<int>> GetPath(std::span<const int> grid, int sourceIndex, int targetIndex,
                                  int sizeX, int sizeY, int mask, bool straight);
};
