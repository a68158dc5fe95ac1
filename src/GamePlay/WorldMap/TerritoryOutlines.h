#pragma once

#include "Engine/Math/Vector3.h"
#include "GamePlay/WorldMap/TerritoryCells.h"
#include "GamePlay/WorldMap/TerritoryPoints.h"

#include <cstdint>
#include <span>
#include <vector>

/// The closed outlines of a territory: a set of owned square cells of the world map, each given by
/// its grid key x · 100000 + y. Cell (x, y) covers x · L to (x + 1) · L along the ground's x and
/// y · L to (y + 1) · L along its z, L being the cell size.
///
/// Each outline is a loop of cell corners, on the ground, that keeps the owned cells on its right:
/// seen from above, outer borders run clockwise and the borders of holes counter-clockwise. The
/// loop that starts further right comes first, so an outer border comes before its holes. Corners
/// in the middle of a straight border stay in. Two cells that touch only at a corner share it, and
/// the outlines pass through it once for each.
///
/// The walk goes from point to point half a cell apart, on keys of its own: x · 100000 + z in
/// half cells. Its tables stay with the object from one call to the next, so a second call of the
/// same size allocates nothing. Main thread, or any one thread at a time.
class TerritoryOutlines {
public:
    static constexpr int keyFactor = 100000;
    /// A point's x must stay below it, or its key would not fit in 32 bits.
    static constexpr int xLimit = 21474;

    /// Finds the outlines of `cells`. `cellSize` is even and positive. Throws
    /// `std::invalid_argument` for a cell that is repeated, negative, or has a corner at x from
    /// `xLimit` or z from `keyFactor`; the outlines of the call before are gone by then.
    void Find(std::span<const int> cells, int cellSize);

    int GetLoopCount() const { return static_cast<int>(loopEnds.size()); }
    /// The loop's corners in order; the last one joins the first.
    std::span<const Vector3> GetLoop(int index) const;

private:
    static constexpr std::int64_t none = INT64_MIN;

    void TakeCells(std::span<const int> cells);
    void AddCorners(int cell);
    void Add(std::int64_t point, bool isForced);
    void Walk();
    void BeginLoop(std::int64_t start);
    std::int64_t NextStep() const;
    std::int64_t NextStart();
    void Consume(std::int64_t point);
    bool IsLeft(std::int64_t point) const;
    bool IsCorner(std::int64_t point) const;
    bool Owns(std::int64_t x, std::int64_t y) const;
    void Record(std::int64_t point);
    void CloseLoop();

    int cellSize = 0;
    std::int64_t half = 0;

    TerritoryCells owned;
    /// How often the walk may still pass each point of an outline. New loops start from the
    /// greatest point still left.
    TerritoryPoints visits;
    /// The passes that are left, counting those that would pass a point that is none.
    std::int64_t passes = 0;

    /// The walk may not step back onto where it came from or where it began, which is all that it
    /// needs to remember.
    std::int64_t start = none;
    std::int64_t previous = none;
    std::int64_t current = none;

    std::vector<Vector3> corners;
    /// Where each loop of `corners` ends.
    std::vector<std::size_t> loopEnds;
};
