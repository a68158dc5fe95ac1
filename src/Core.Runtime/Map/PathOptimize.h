#pragma once

#include "Core.Runtime/Map/CellGrid.h"

#include <vector>

/// Straightens the routes of `AStar`.
class PathOptimize {
public:
    /// Drops each point whose two neighbours see each other across cells of value exactly 1; never
    /// two points in a row.
    static void Optimize(std::vector<int>& points, const CellGrid& grid);
};
