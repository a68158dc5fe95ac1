#include "GamePlay/WorldMap/TerritoryCells.h"

#include <algorithm>

void TerritoryCells::Reset(std::int64_t minX, std::int64_t minY, std::int64_t maxX,
                           std::int64_t maxY, std::size_t count) {
    left = minX;
    bottom = minY;
    columns = std::max<std::int64_t>(0, maxX - minX + 1);
    rows = std::max<std::int64_t>(0, maxY - minY + 1);
    const std::int64_t area = columns * rows;
    isDense = area <= 64 * static_cast<std::int64_t>(count);
    if (isDense) {
        bits.assign(static_cast<std::size_t>((area + 63) / 64), 0);
    } else {
        map.Clear();
    }
}

bool TerritoryCells::Insert(std::int64_t x, std::int64_t y, std::int32_t key) {
    if (!isDense) {
        return map.Insert(key, 1).second;
    }
    const auto at = static_cast<std::uint64_t>((x - left) * rows + (y - bottom));
    std::uint64_t& word = bits[at >> 6];
    const std::uint64_t bit = std::uint64_t{1} << (at & 63);
    if ((word & bit) != 0) {
        return false;
    }
    word |= bit;
    return true;
}
