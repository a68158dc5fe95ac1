#pragma once

#include "Core.Runtime/Map/CellGrid.h"

#include <cstdint>
#include <optional>
#include <vector>

/// The open and closed sets of an A* search over a grid. Its storage serves one search after
/// another, and beginning a search does not touch it.
class BestFirstSearch {
public:
    static constexpr int none = -1;

    void Begin(const CellGrid& grid, Cell start, Cell target);

    /// Closes and returns the most promising open cell.
    std::optional<Cell> TakeBest();

    /// Opens `to` as the successor of the closed cell `from`, in a straight or diagonal line,
    /// unless it has been reached at least as cheaply.
    void Reach(Cell from, Cell to);

    /// `none` for the start.
    int GetParent(int index) const { return visits[index].parent; }

    /// The cell indices from the start to `end`, which must have been reached.
    void Trace(Cell end, std::vector<int>& route) const;

private:
    struct Visit {
        /// The rest is that of an earlier search unless this is the current number.
        std::uint32_t search = 0;
        int cost;
        int parent;
        bool closed;
    };
    struct Candidate {
        int estimate;
        int cost;
        Cell cell;

        /// Among equals the one nearer to the target is better.
        bool operator<(const Candidate& other) const {
            return estimate != other.estimate ? estimate > other.estimate : cost < other.cost;
        }
    };

    void Open(Cell cell, int cost, int parent);

    CellGrid grid{};
    Cell target{};
    std::uint32_t search = 0;
    std::vector<Visit> visits;
    /// A heap. A cell whose cost has fallen is in it twice.
    std::vector<Candidate> open;
};
