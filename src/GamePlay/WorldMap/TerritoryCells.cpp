/*
 * Keeps a set of cells as one bit per cell of a box or as a hash map, whichever `Reset` chose.
 */
#include "GamePlay/WorldMap/TerritoryCells.h"

void TerritoryCells::Reset(const GridBox& cellBox, std::size_t count) {
    box = cellBox;
    // For 10 cells, a box of 640 gets bits and one of 641 the map.
    isDense = box.GetArea() <= 64 * static_cast<std::int64_t>(count);
    if (isDense) {
        bits.assign(static_cast<std::size_t>((box.GetArea() + 63) / 64), 0);
    } else {
        map.Clear();
    }
}

bool TerritoryCells::Insert(std::int64_t x, std::int64_t y, std::int32_t key) {
    if (!isDense) {
        return map.Insert(key, 1).second;
    }
    const std::uint64_t at = *box.IndexOf(x, y);
    std::uint64_t& word = bits[at >> 6];
    const std::uint64_t bit = std::uint64_t{1} << (at & 63);
    if ((word & bit) != 0) {
        return false;
    }
    word |= bit;
    return true;
}
