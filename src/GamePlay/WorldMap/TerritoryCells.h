#pragma once

#include "GamePlay/WorldMap/FlatIntMap.h"

#include <cstdint>
#include <vector>

/// The owned cells of a territory, by column x and row y. A compact territory, whose bounding box
/// holds at most 64 cells for each owned one, has a bit for each cell of the box, so that the
/// eight lookups around each cell stay within a few cache lines; a scattered one has a hash map.
/// Either way the memory stays for the next territory.
class TerritoryCells {
public:
    /// Empties the set for cells within the box from (minX, minY) to (maxX, maxY), of which
    /// `count` will be inserted.
    void Reset(std::int64_t minX, std::int64_t minY, std::int64_t maxX, std::int64_t maxY,
               std::size_t count);

    /// False, changing nothing, for a cell that is in already. The cell lies within the box.
    bool Insert(std::int64_t x, std::int64_t y, std::int32_t key);

    bool Contains(std::int64_t x, std::int64_t y, std::int64_t key) const {
        if (x < left || x >= left + columns || y < bottom || y >= bottom + rows) {
            return false;
        }
        if (isDense) {
            const std::uint64_t at = static_cast<std::uint64_t>((x - left) * rows + (y - bottom));
            return (bits[at >> 6] >> (at & 63) & 1) != 0;
        }
        return map.Find(key) != nullptr;
    }

private:
    bool isDense = false;
    std::int64_t left = 0;
    std::int64_t bottom = 0;
    std::int64_t columns = 0;
    std::int64_t rows = 0;
    std::vector<std::uint64_t> bits;
    FlatIntMap map;
};
