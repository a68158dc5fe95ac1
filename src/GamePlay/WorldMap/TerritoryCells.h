#pragma once

#include "GamePlay/WorldMap/FlatIntMap.h"
#include "GamePlay/WorldMap/GridBox.h"

#include <cstdint>
#include <vector>

/// The owned cells of a territory, by column x and row y. A compact territory, whose bounding box
/// holds at most 64 cells for each owned one, has a bit for each cell of the box, so that the
/// eight lookups around each cell stay within a few cache lines; a scattered one has a hash map.
/// Either way the memory stays for the next territory.
class TerritoryCells {
public:
    /// Empties the set for cells within `box`, of which `count` will be inserted.
    void Reset(const GridBox& box, std::size_t count);

    /// False, changing nothing, for a cell that is in already. The cell lies within the box.
    bool Insert(std::int64_t x, std::int64_t y, std::int32_t key);

    bool Contains(std::int64_t x, std::int64_t y, std::int64_t key) const {
        const std::optional<std::uint64_t> at = box.IndexOf(x, y);
        if (!at) {
            return false;
        }
        if (isDense) {
            return (bits[*at >> 6] >> (*at & 63) & 1) != 0;
        }
        return map.Find(key) != nullptr;
    }

private:
    bool isDense = false;
    GridBox box;
    std::vector<std::uint64_t> bits;
    FlatIntMap map;
};
