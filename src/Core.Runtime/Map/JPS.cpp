/*
 * Finds a route by opening only jump points, the cells where a jump stops because a turn may be
 * needed there. SearchPath turns away unusable input; JumpSearch then takes cells from
 * BestFirstSearch, jumps from each in the directions that its heading from its parent leaves open,
 * and hands each landing to Reach until one is the target. The search state and the returned list
 * live in one Storage that serves all calls, so a call overwrites the previous result and two
 * searches must not overlap.
 */
#include "Core.Runtime/Map/JPS.h"

#include "Core.Runtime/Map/BestFirstSearch.h"
#include "Engine/Base/Immortal.h"

#include <cmath>

namespace {

/// A jump that meets nothing ends on a jump point after this many steps.
constexpr int longestJump = 100;

struct Storage {
    BestFirstSearch search;
    Ref<List<int>> path = MakeRef<List<int>>();
};

int Sign(int value) {
    return (value > 0) - (value < 0);
}

class JumpSearch {
public:
    JumpSearch(CellGrid grid, int mask, Cell target) : grid(grid), mask(mask), target(target) {}

    // Cells outside the grid have value 0, so the border acts as a wall and the jumps need no
    // bounds check. A mask of 0 blocks every cell.
    bool IsWalkable(Cell cell) const { return (grid.ValueAt(cell) & mask) != 0; }

    bool FindPath(Cell start, std::vector<int>& route) {
        search.Begin(grid, start, target);
        // Ends after the expansion in which a jump lands on the target, or when no open cell is
        // left; in the second case the route is not touched.
        while (!found) {
            const std::optional<Cell> best = search.TakeBest();
            if (!best) {
                return false;
            }
            Expand(*best);
        }
        search.Trace(target, route);
        return true;
    }

    /// From the target back, each point takes the farthest of its forerunners that it sees.
    void Straighten(std::vector<int>& route) const {
        // On a route A B C D, D is tested against B. If it sees B, C is erased and D moves to
        // index 2, where it is tested against A.
        for (std::size_t point = route.size() - 1; point > 1; --point) {
            while (point > 1 &&
                   IsInSight(grid.CellOf(route[point - 2]), grid.CellOf(route[point]))) {
                route.erase(route.begin() + static_cast<std::ptrdiff_t>(--point));
            }
        }
    }

private:
    void Expand(Cell at) {
        const int parent = search.GetParent(grid.IndexOf(at));
        if (parent == BestFirstSearch::none) {
            for (const Cell step :
                 {Cell{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}) {
                JumpFrom(at, step);
            }
            return;
        }
        // Reach joins cells along one straight or diagonal line, so the signs of the difference
        // give the step: from (2, 3) to (7, 8) the heading is (1, 1).
        const Cell from = grid.CellOf(parent);
        const Cell heading{Sign(at.x - from.x), Sign(at.y - from.y)};
        heading.x != 0 && heading.y != 0 ? ExpandDiagonal(at, heading)
                                         : ExpandStraight(at, heading);
    }

    void ExpandDiagonal(Cell at, Cell heading) {
        const auto [dx, dy] = heading;
        const bool ahead = IsWalkable(at + Cell{0, dy});
        const bool aside = IsWalkable(at + Cell{dx, 0});
        if (!ahead && !aside) {
            return;
        }
        JumpFrom(at, {0, dy});
        JumpFrom(at, {dx, 0});
        JumpFrom(at, heading);
        // A blocked cell behind opens a turn: at (5, 5) with heading (1, 1), (4, 5) blocked and
        // (5, 6) free, the jump towards (4, 6) is tried too.
        if (ahead && !IsWalkable(at + Cell{-dx, 0})) {
            JumpFrom(at, {-dx, dy});
        }
        if (aside && !IsWalkable(at + Cell{0, -dy})) {
            JumpFrom(at, {dx, -dy});
        }
    }

    void ExpandStraight(Cell at, Cell heading) {
        if (!IsWalkable(at + heading)) {
            return;
        }
        JumpFrom(at, heading);
        // A diagonal is tried just on a blocked side: with heading (1, 0) and the cell at y + 1
        // blocked, (1, 1) is jumped as well.
        for (const int way : {1, -1}) {
            if (const Cell side = heading.x != 0 ? Cell{0, way} : Cell{way, 0};
                !IsWalkable(at + side)) {
                JumpFrom(at, heading + side);
            }
        }
    }

    void JumpFrom(Cell at, Cell step) {
        const std::optional<Cell> landing = step.x != 0 && step.y != 0
                                                ? JumpDiagonal(at + step, step)
                                                : JumpStraight(at + step, step, longestJump);
        if (landing) {
            search.Reach(at, *landing);
            found = found || *landing == target;
        }
    }

    /// Whether the cell past a blocked `side` can be reached only from `at`.
    bool IsForced(Cell at, Cell side, Cell forward) const {
        return !IsWalkable(at + side) && IsWalkable(at + side + forward);
    }

    std::optional<Cell> JumpStraight(Cell at, Cell step, int depth) const {
        // Swapping the components gives a perpendicular just for horizontal and vertical steps:
        // (1, 0) yields (0, 1) and (0, -1).
        const Cell left{step.y, step.x};
        const Cell right{-step.y, -step.x};
        for (; IsWalkable(at); at = at + step, --depth) {
            if (depth == 0 || at == target || IsForced(at, left, step) ||
                IsForced(at, right, step)) {
                return at;
            }
        }
        return std::nullopt;
    }

    std::optional<Cell> JumpDiagonal(Cell at, Cell step) const {
        const Cell across{step.x, 0};
        const Cell along{0, step.y};
        for (int depth = longestJump; IsWalkable(at); at = at + step, --depth) {
            // The straight probes only tell whether to stop here; their landings are opened later,
            // when this cell is expanded. Testing for depth 0 first keeps the depth handed to the
            // probes from being negative.
            if (depth == 0 || at == target || IsForced(at, {0, -step.y}, across) ||
                IsForced(at, {-step.x, 0}, along) || JumpStraight(at + across, across, depth - 1) ||
                JumpStraight(at + along, along, depth - 1)) {
                return at;
            }
        }
        return std::nullopt;
    }

    /// Samples the line between the two centres once per step of its longer axis.
    bool IsInSight(Cell from, Cell to) const {
        const int steps = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
        float x = static_cast<float>(from.x) + 0.5f;
        float y = static_cast<float>(from.y) + 0.5f;
        // From (0, 0) to (4, 2) the samples fall in (1, 1), (2, 1) and (3, 2); the two end cells
        // are not tested.
        for (int step = 1; step < steps; ++step) {
            x += static_cast<float>(to.x - from.x) / static_cast<float>(steps);
            y += static_cast<float>(to.y - from.y) / static_cast<float>(steps);
            if (!IsWalkable({static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))})) {
                return false;
            }
        }
        return true;
    }

    BestFirstSearch& search = Immortal<Storage>().search;
    const CellGrid grid;
    const int mask;
    const Cell target;
    bool found = false;
};

} // namespace

Ref<List<int>> JPS::SearchPath(std::span<const int> values, int width, int startIndex,
                               int targetIndex, int mask, bool goStraight) {
    const Ref<List<int>>& path = Immortal<Storage>().path;
    path->items.clear();
    if (width <= 1) {
        return path;
    }
    // The division cuts off a partial last row: 10 values at width 4 make 2 rows, so indices 8 and
    // 9 are outside the grid.
    const CellGrid grid{values, width, static_cast<int>(CheckSize(std::ssize(values))) / width};
    if (startIndex == targetIndex || !grid.Contains(startIndex) || !grid.Contains(targetIndex)) {
        return path;
    }
    JumpSearch search(grid, mask, grid.CellOf(targetIndex));
    // No jump can land on a blocked target, so testing it first spares a search through all the
    // reachable cells.
    if (search.IsWalkable(grid.CellOf(targetIndex)) &&
        search.FindPath(grid.CellOf(startIndex), path->items) && goStraight) {
        search.Straighten(path->items);
    }
    return path;
}
