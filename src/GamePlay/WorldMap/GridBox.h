#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

/// A box of a grid's columns x and rows y, from (left, bottom), whose places are numbered column
/// by column: the dense tables of a territory lay out one entry for each.
struct GridBox {
    std::int64_t left = 0;
    std::int64_t bottom = 0;
    std::int64_t columns = 0;
    std::int64_t rows = 0;

    /// The box from (minX, minY) to (maxX, maxY), empty where a maximum lies below its minimum.
    static GridBox Between(std::int64_t minX, std::int64_t minY, std::int64_t maxX,
                           std::int64_t maxY) {
        return {minX, minY, std::max<std::int64_t>(0, maxX - minX + 1),
                std::max<std::int64_t>(0, maxY - minY + 1)};
    }

    std::int64_t GetArea() const { return columns * rows; }

    /// The place of (x, y), if it lies within.
    std::optional<std::uint64_t> IndexOf(std::int64_t x, std::int64_t y) const {
        if (x < left || x >= left + columns || y < bottom || y >= bottom + rows) {
            return std::nullopt;
        }
        return static_cast<std::uint64_t>((x - left) * rows + (y - bottom));
    }
};
