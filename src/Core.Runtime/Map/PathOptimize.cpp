#include "Core.Runtime/Map/PathOptimize.h"

#include <cmath>

namespace {

bool IsOnBorder(float coordinate) {
    return std::fmod(coordinate, 1.0f) == 0.5f;
}

/// Cell centres lie at whole coordinates. A sample on a border belongs to the cell after it when
/// `forward`.
int CellAt(float coordinate, bool forward) {
    return static_cast<int>(coordinate + (!IsOnBorder(coordinate) ? 0.5f : forward ? 1.0f : 0.0f));
}

/// Samples the line at every half cell of its longer axis, u; the other is v.
bool IsInSight(Cell from, Cell to, const CellGrid& grid) {
    if (from == to) {
        return false;
    }
    const bool steep = std::abs(to.y - from.y) > std::abs(to.x - from.x);
    const auto turned = [steep](Cell cell) { return steep ? Cell{cell.y, cell.x} : cell; };
    const auto [fromU, fromV] = turned(from);
    const auto [toU, toV] = turned(to);
    const float slope = static_cast<float>(toV - fromV) / static_cast<float>(toU - fromU);
    const int way = toU > fromU ? 1 : -1;

    for (int half = way; half != 2 * (toU - fromU); half += way) {
        const float t = static_cast<float>(half) / 2;
        const float u = static_cast<float>(fromU) + t;
        const float v = static_cast<float>(fromV) + slope * t;
        const float x = steep ? v : u;
        const float y = steep ? u : v;
        // A corner is passed untested. The sign of u decides for columns and that of v for rows,
        // on a steep line too: routes that scripts know depend on it.
        if (!(IsOnBorder(x) && IsOnBorder(y)) &&
            grid.ValueAt({CellAt(x, way > 0), CellAt(y, toV >= fromV)}) != 1) {
            return false;
        }
    }
    return true;
}

} // namespace

void PathOptimize::Optimize(std::vector<int>& points, const CellGrid& grid) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const int point = points[kept++] = points[i];
        if (i + 2 < points.size() &&
            IsInSight(grid.CellOf(point), grid.CellOf(points[i + 2]), grid)) {
            ++i;
        }
    }
    points.resize(kept);
}
