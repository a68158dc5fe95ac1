#pragma once

#include "GamePlay/WorldMap/FlatIntMap.h"
#include "GamePlay/WorldMap/GridBox.h"

#include <cstdint>
#include <optional>
#include <vector>

/// How often the walk around a territory's outlines may still pass each point: none, once, or
/// twice where two cells touch only at a corner. A point is a key i · 100000 + j of a grid whose
/// columns i and rows j lie within a box. A compact territory, whose box holds at most 256 points
/// for each owned cell, has two bits for each point of the box, which the walk reads where it
/// goes and scans downwards for the next loop's start; a scattered one has a hash map and the
/// points in order. Either way the memory stays for the next territory.
class TerritoryPoints {
public:
    static constexpr std::int64_t keyFactor = 100000;

    /// Empties the set for points within `box`, which lies at no negative column or row, of a
    /// territory of `cellCount` cells.
    void Reset(const GridBox& box, std::size_t cellCount);

    /// Gives a point that has no pass one, and a second to one that has one if `isForced`;
    /// whether it gave one. The point lies within the box. Before the first `Last`.
    bool Add(std::int32_t point, bool isForced);

    /// The passes left at `point`, 0 for one beyond the box or negative.
    int Get(std::int64_t point) const {
        if (!isDense) {
            const std::uint16_t* const count = map.Find(point);
            return count ? *count : 0;
        }
        const std::optional<std::uint64_t> at = IndexOf(point);
        return at ? static_cast<int>(words[*at >> 5] >> Shift(*at) & 3) : 0;
    }

    /// One pass fewer at `point`, if it has any left.
    void Take(std::int64_t point) {
        if (!isDense) {
            if (std::uint16_t* const count = map.Find(point); count && *count > 0) {
                --*count;
            }
        } else if (const std::optional<std::uint64_t> at = IndexOf(point)) {
            std::uint64_t& word = words[*at >> 5];
            if ((word >> Shift(*at) & 3) != 0) {
                word -= std::uint64_t{1} << Shift(*at);
            }
        }
    }

    /// The greatest point that has passes left, if any.
    std::optional<std::int32_t> Last();

private:
    std::optional<std::uint64_t> IndexOf(std::int64_t point) const {
        if (point < 0) {
            return std::nullopt;
        }
        return box.IndexOf(point / keyFactor, point % keyFactor);
    }
    static int Shift(std::uint64_t at) { return static_cast<int>(at & 31) * 2; }

    bool isDense = false;
    GridBox box;
    /// 32 points to a word, in the order of their keys.
    std::vector<std::uint64_t> words;
    /// Below it, the index of the greatest point that may have passes left; 0 when none does.
    std::uint64_t end = 0;

    FlatIntMap map;
    /// The points in the order of their first insertion, sorted at the first `Last`. The used-up
    /// ones are trimmed from its end as they are passed.
    std::vector<std::int32_t> order;
    bool isSorted = false;
};
