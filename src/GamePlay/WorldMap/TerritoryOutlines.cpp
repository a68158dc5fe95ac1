/*
 * Traces the borders of a set of cells as loops of corner points. `Find` stores the cells, marks
 * the corners and side middles on their borders in `visits`, and then walks from point to
 * neighbouring point, spending one visit at each. `passes` is the number of visits left, which
 * `Add` raises and `Consume` lowers. Points are counted in half cells and packed like cell keys,
 * column times `factor` plus row, so corners have two even coordinates and side middles one odd.
 */
#include "GamePlay/WorldMap/TerritoryOutlines.h"

#include "Engine/Base/Errors.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

constexpr std::int64_t factor = TerritoryOutlines::keyFactor;

/// The four orders in which the walk tries its steps, by the owned cell at a corner.
enum Order { UpperLeftOwned, UpperRightOwned, LowerRightOwned, Otherwise };

/// Left, up, right, down, rotated to start from the order's first step.
constexpr std::array<std::array<int, 4>, 4> orders{{
    {0, 1, 2, 3},
    {1, 2, 3, 0},
    {2, 3, 0, 1},
    {3, 0, 1, 2},
}};

} // namespace

// `loopEnds` holds the end of each loop within `corners`. With ends 4 and 10, loop 1 is corners 4
// to 9.
std::span<const Vector3> TerritoryOutlines::GetLoop(int index) const {
    const std::size_t end = loopEnds[CheckIndex(index, loopEnds.size())];
    const std::size_t begin = index == 0 ? 0 : loopEnds[index - 1];
    return std::span(corners).subspan(begin, end - begin);
}

void TerritoryOutlines::Find(std::span<const int> cells, int cellSize) {
    // Cleared before the cells are checked, so that a refused territory leaves no loops of an
    // earlier one.
    corners.clear();
    loopEnds.clear();
    if (cells.empty()) {
        return;
    }
    this->cellSize = cellSize;
    half = cellSize / 2;
    // Every cell must be stored before the first `AddCorners`, which looks at the neighbours of
    // its cell.
    TakeCells(cells);
    passes = 0;
    for (const int cell : cells) {
        AddCorners(cell);
    }
    Walk();
}

void TerritoryOutlines::TakeCells(std::span<const int> keys) {
    std::int64_t minX = INT64_MAX;
    std::int64_t minY = INT64_MAX;
    std::int64_t maxX = -1;
    std::int64_t maxY = -1;
    for (const int key : keys) {
        minX = std::min<std::int64_t>(minX, key / factor);
        minY = std::min<std::int64_t>(minY, key % factor);
        maxX = std::max<std::int64_t>(maxX, key / factor);
        maxY = std::max<std::int64_t>(maxY, key % factor);
    }
    // Beyond the cells that have keys, there is nothing to keep apart.
    minX = std::max<std::int64_t>(minX, 0);
    minY = std::max<std::int64_t>(minY, 0);
    maxX = std::min<std::int64_t>(maxX, xLimit / cellSize);
    maxY = std::min<std::int64_t>(maxY, factor / cellSize);
    owned.Reset(GridBox::Between(minX, minY, maxX, maxY), keys.size());
    // The corners and the middles of the cells' sides, in half cells.
    visits.Reset(GridBox::Between(2 * minX, 2 * minY, 2 * maxX + 2, 2 * maxY + 2), keys.size());
    // The checks come before `Insert`, which needs the cell within the box. At a cell size of 2 or
    // more they also keep a half-cell row, at most 2y + 2, below `factor`, so that a packed point
    // splits back into column and row.
    for (const int key : keys) {
        if (key < 0) {
            throw std::invalid_argument(fmt::format("the territory's cell {} is negative", key));
        }
        // Its upper right corner is its furthest point.
        if ((key / factor + 1) * std::int64_t{cellSize} >= xLimit ||
            (key % factor + 1) * std::int64_t{cellSize} >= factor) {
            throw std::invalid_argument(
                fmt::format("the territory's cell {} lies beyond x {} or z {} at a cell size of {}",
                            key, xLimit - 1, factor - 1, cellSize));
        }
        if (!owned.Insert(key / factor, key % factor, key)) {
            throw std::invalid_argument(fmt::format("the territory's cell {} is repeated", key));
        }
    }
}

// Adds those of the cell's eight outline points that lie on a border. A lone cell adds four
// corners and four middles. A corner amid four owned cells is left out; where three meet, the one
// opposite the gap adds it.
void TerritoryOutlines::AddCorners(int cell) {
    const std::int64_t x = cell / factor;
    const std::int64_t y = cell % factor;
    const bool upperLeft = Owns(x - 1, y + 1);
    const bool upper = Owns(x, y + 1);
    const bool upperRight = Owns(x + 1, y + 1);
    const bool left = Owns(x - 1, y);
    const bool right = Owns(x + 1, y);
    const bool lowerLeft = Owns(x - 1, y - 1);
    const bool lower = Owns(x, y - 1);
    const bool lowerRight = Owns(x + 1, y - 1);

    // In half cells.
    const auto at = [&](std::int64_t alongX, std::int64_t alongZ) {
        return (2 * x + alongX) * factor + 2 * y + alongZ;
    };
    // A corner that the cell shares only with its diagonal neighbour is added by both of them,
    // forced, so that the walk passes it twice.
    const auto corner = [this](std::int64_t point, bool isDiagonalOwned, bool isPinched) {
        if (!isDiagonalOwned) {
            Add(point, false);
        } else if (isPinched) {
            Add(point, true);
        }
    };
    corner(at(2, 2), upperRight, !upper && !right);
    if (!right) {
        Add(at(2, 1), false);
    }
    corner(at(2, 0), lowerRight, !right && !lower);
    corner(at(0, 2), upperLeft, !upper && !left);
    if (!left) {
        Add(at(0, 1), false);
    }
    corner(at(0, 0), lowerLeft, !left && !lower);
    if (!upper) {
        Add(at(1, 2), false);
    }
    if (!lower) {
        Add(at(1, 0), false);
    }
}

void TerritoryOutlines::Add(std::int64_t point, bool isForced) {
    if (visits.Add(static_cast<std::int32_t>(point), isForced)) {
        ++passes;
    }
}

void TerritoryOutlines::Walk() {
    // There is a point to start from, as `Find` returns early without cells.
    BeginLoop(NextStart());
    while (passes > 0) {
        // The last step found no way on, so the loop is complete, and the visits left belong to
        // other loops.
        if (current == none) {
            CloseLoop();
            const std::int64_t next = NextStart();
            if (next == none) {
                break;
            }
            BeginLoop(next);
        }
        const std::int64_t step = NextStep();
        if (step != none) {
            Consume(step);
            if (IsCorner(step)) {
                Record(step);
            }
            previous = current;
        }
        current = step;
    }
    // The walk usually stops with its last loop still open. After the `break` that loop is closed
    // already, and closing it again would add an empty one.
    if (corners.size() > (loopEnds.empty() ? 0 : loopEnds.back())) {
        CloseLoop();
    }
}

// Spends the start and the side middle next to it, which fixes the direction of the walk.
void TerritoryOutlines::BeginLoop(std::int64_t point) {
    start = point;
    Consume(start);
    Record(start);
    // Along the border that the start's own cell has on its right: down its right edge, or left
    // along the lower edge of the cell above.
    const std::int64_t x = start / factor;
    const std::int64_t z = start % factor;
    const bool isOwnCorner = IsCorner(start) && Owns(x / 2 - 1, z / 2 - 1);
    current = isOwnCorner ? start - 1 : start - factor;
    Consume(current);
    // Nothing to exclude yet: `NextStep` refuses the start by itself.
    previous = none;
}

// Gives the first neighbour, in the order chosen for this point, that still has a visit. At the
// lower right corner of a lone cell, the owned cell is the upper left one, so left comes first and
// the walk follows the lower edge.
std::int64_t TerritoryOutlines::NextStep() const {
    Order choice = Otherwise;
    if (current >= 0 && IsCorner(current)) {
        const std::int64_t x = current / factor / 2;
        const std::int64_t y = current % factor / 2;
        choice = Owns(x - 1, y)   ? UpperLeftOwned
                 : Owns(x, y)     ? UpperRightOwned
                 : Owns(x, y - 1) ? LowerRightOwned
                                  : Otherwise;
    }
    const std::array<std::int64_t, 4> steps{-factor, 1, factor, -1};
    for (const int direction : orders[choice]) {
        const std::int64_t next = current + steps[direction];
        // A pinched corner keeps a visit after its first pass. Without these two tests the walk
        // could turn back onto it, or step on its own start instead of ending the loop beside it.
        if (next != start && next != previous && IsLeft(next)) {
            return next;
        }
    }
    return none;
}

std::int64_t TerritoryOutlines::NextStart() {
    return visits.Last().value_or(none);
}

void TerritoryOutlines::Consume(std::int64_t point) {
    visits.Take(point);
    --passes;
}

bool TerritoryOutlines::IsLeft(std::int64_t point) const {
    return visits.Get(point) > 0;
}

bool TerritoryOutlines::IsCorner(std::int64_t point) const {
    return point / factor % 2 == 0 && point % factor % 2 == 0;
}

bool TerritoryOutlines::Owns(std::int64_t x, std::int64_t y) const {
    return owned.Contains(x, y, x * factor + y);
}

// Corners along a straight border are recorded too: two cells side by side give six points. At a
// cell size of 10, half-cell column 6 becomes x 30.
void TerritoryOutlines::Record(std::int64_t point) {
    corners.push_back(
        {static_cast<float>(point / factor * half), 0, static_cast<float>(point % factor * half)});
}

// The start is not repeated at the end, so whoever draws the loop joins the last corner to the
// first.
void TerritoryOutlines::CloseLoop() {
    loopEnds.push_back(corners.size());
}
