/*
 * Runs the open and closed sets of an A* search: Begin opens the start, TakeBest closes the
 * candidate with the lowest estimate, Reach opens its successors, and Trace follows the parents
 * back from the end. Each visit carries the number of the search that wrote it, so entries of
 * earlier searches count as unreached without being cleared.
 */
#include "Core.Runtime/Map/BestFirstSearch.h"

#include <utility>

void BestFirstSearch::Begin(const CellGrid& searched, Cell start, Cell wanted) {
    grid = searched;
    target = wanted;
    // When the number wraps to 0, which is also that of a fresh entry, the visits are dropped, or
    // old ones could pass for current.
    if (++search == 0) {
        visits.clear();
        search = 1;
    }
    visits.resize(std::max<std::size_t>(visits.size(), grid.GetCount()));
    open.clear();
    Open(start, 0, none);
}

std::optional<Cell> BestFirstSearch::TakeBest() {
    while (!open.empty()) {
        std::pop_heap(open.begin(), open.end());
        const Cell cell = open.back().cell;
        open.pop_back();
        // A cell opened at cost 30 and again at 24 is in the heap twice; the 24 comes out first
        // and closes it, so the 30 is skipped here.
        if (!std::exchange(visits[grid.IndexOf(cell)].closed, true)) {
            return cell;
        }
    }
    return std::nullopt;
}

void BestFirstSearch::Reach(Cell from, Cell to) {
    const int parent = grid.IndexOf(from);
    const int cost = visits[parent].cost + CellGrid::OctileDistance(from, to);
    const Visit& known = visits[grid.IndexOf(to)];
    if (known.search != search || (!known.closed && cost < known.cost)) {
        Open(to, cost, parent);
    }
}

void BestFirstSearch::Trace(Cell end, std::vector<int>& route) const {
    route.clear();
    for (int index = grid.IndexOf(end); index != none; index = GetParent(index)) {
        route.push_back(index);
    }
    std::ranges::reverse(route);
}

void BestFirstSearch::Open(Cell cell, int cost, int parent) {
    visits[grid.IndexOf(cell)] = {search, cost, parent, false};
    open.push_back({cost + CellGrid::OctileDistance(cell, target), cost, cell});
    std::push_heap(open.begin(), open.end());
}
