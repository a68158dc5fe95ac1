#include "Core.Runtime/Map/AStar.h"

#include "Core.Runtime/Map/BestFirstSearch.h"
#include "Core.Runtime/Map/PathOptimize.h"
#include "Engine/Base/Immortal.h"

#include <fmt/core.h>

#include <limits>

namespace {

/// Among neighbours of equal score the first of these wins.
constexpr Cell searchDirection[] = {{-1, 0}, {-1, 1}, {0, 1},  {1, 1},
                                    {1, 0},  {1, -1}, {0, -1}, {-1, -1}};

/// The walk closes no cell, so behind a wall it can circle for millions of steps, or for ever.
constexpr std::int64_t stepsPerCell = 4;

constexpr int none = BestFirstSearch::none;

struct Node {
    std::int64_t cost;
    Cell cell;
    int parent;
};

struct Storage {
    std::vector<Node> nodes;
    /// Per cell: its node that the walk has not stood on. `none` between searches.
    std::vector<int> openNodes;
    BestFirstSearch search;
    Ref<List<int>> result = MakeRef<List<int>>();
};

class RouteFinder {
public:
    RouteFinder(CellGrid grid, int mask, Cell target) : grid(grid), mask(mask), target(target) {}

    bool IsWalkable(Cell cell) const { return (grid.ValueAt(cell) & mask) > 0; }

    /// Every cell from `source` to the target.
    void Find(Cell source, std::vector<int>& route) {
        openNodes.resize(std::max<std::size_t>(openNodes.size(), grid.GetCount()), none);
        const bool arrived = Walk(source, route);
        for (const Node& node : nodes) {
            openNodes[grid.IndexOf(node.cell)] = none;
        }
        if (!arrived) {
            SearchWithClosedSet(source, route);
        }
    }

private:
    bool Walk(Cell source, std::vector<int>& route) {
        nodes.assign(1, {0, source, none});
        int current = 0;
        for (std::int64_t left = stepsPerCell * grid.GetCount(); left > 0; --left) {
            if (current == none || IsBesideTarget(nodes[current].cell)) {
                route.push_back(grid.IndexOf(target));
                for (; current != none; current = nodes[current].parent) {
                    route.push_back(grid.IndexOf(nodes[current].cell));
                }
                std::ranges::reverse(route);
                return true;
            }
            current = StepFrom(current);
        }
        return false;
    }

    bool IsBesideTarget(Cell cell) const {
        return std::abs(cell.x - target.x) <= 1 && std::abs(cell.y - target.y) <= 1;
    }

    /// Scores the neighbours, and returns the node of the best.
    int StepFrom(int current) {
        const Node from = nodes[current];
        openNodes[grid.IndexOf(from.cell)] = none;
        int best = none;
        std::int64_t bestScore = std::numeric_limits<std::int64_t>::max();
        for (const Cell step : searchDirection) {
            const Cell cell = from.cell + step;
            if (!IsWalkable(cell)) {
                continue;
            }
            const Node reached{from.cost + CellGrid::OctileDistance({}, step), cell, current};
            int& open = openNodes[grid.IndexOf(cell)];
            if (open == none) {
                open = static_cast<int>(nodes.size());
                nodes.push_back(reached);
            } else if (reached.cost < nodes[open].cost) {
                nodes[open] = reached;
            }
            const int manhattan = std::abs(cell.x - target.x) + std::abs(cell.y - target.y);
            if (const auto score = nodes[open].cost + manhattan * CellGrid::straightCost;
                score < bestScore) {
                bestScore = score;
                best = open;
            }
        }
        return best;
    }

    void SearchWithClosedSet(Cell source, std::vector<int>& route) const {
        BestFirstSearch& search = Immortal<Storage>().search;
        search.Begin(grid, source, target);
        while (const std::optional<Cell> best = search.TakeBest()) {
            if (*best == target) {
                search.Trace(target, route);
                return;
            }
            for (const Cell step : searchDirection) {
                if (IsWalkable(*best + step)) {
                    search.Reach(*best, *best + step);
                }
            }
        }
    }

    std::vector<Node>& nodes = Immortal<Storage>().nodes;
    std::vector<int>& openNodes = Immortal<Storage>().openNodes;
    const CellGrid grid;
    const int mask;
    const Cell target;
};

/// Keeps the two ends, and the cells where the step changes.
void KeepTurns(std::vector<int>& route, const CellGrid& grid) {
    std::size_t kept = 0;
    Cell lastStep{};
    for (std::size_t i = 0; i < route.size(); ++i) {
        const Cell here = grid.CellOf(route[i]);
        const Cell next = i + 1 < route.size() ? grid.CellOf(route[i + 1]) : here;
        const Cell step{next.x - here.x, next.y - here.y};
        if (i == 0 || step != lastStep) {
            route[kept++] = route[i];
        }
        lastStep = step;
    }
    route.resize(kept);
}

} // namespace

Ref<List<int>> AStar::GetPath(std::span<const int> values, int sourceIndex, int targetIndex,
                              int sizeX, int sizeY, int mask, bool straight) {
    if (sizeX < 0 || sizeY < 0 || CheckSize(std::int64_t{sizeX} * sizeY) > values.size()) {
        throw std::invalid_argument(
            fmt::format("a grid of {} cells is not {} by {}", values.size(), sizeX, sizeY));
    }
    const Ref<List<int>>& result = Immortal<Storage>().result;
    result->items.clear();
    const CellGrid grid{values, sizeX, sizeY};
    if (sourceIndex == targetIndex || !grid.Contains(sourceIndex) || !grid.Contains(targetIndex)) {
        return result;
    }
    const Cell source = grid.CellOf(sourceIndex);
    const Cell target = grid.CellOf(targetIndex);
    if (RouteFinder finder(grid, mask, target);
        finder.IsWalkable(source) && finder.IsWalkable(target)) {
        finder.Find(source, result->items);
        KeepTurns(result->items, grid);
    }
    if (straight) {
        PathOptimize::Optimize(result->items, grid);
    }
    return result;
}
