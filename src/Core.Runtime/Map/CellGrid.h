#pragma once

#include <algorithm>
#include <cstdlib>
#include <span>

struct Cell {
    int x;
    int y;

    Cell operator+(Cell step) const { return {x + step.x, y + step.y}; }
    bool operator==(const Cell&) const = default;
};

/// A view of a script's grid of cell values, row after row.
struct CellGrid {
    static constexpr int straightCost = 10;
    static constexpr int diagonalCost = 14;

    /// The cost of the cheapest way between two cells of an empty grid.
    static int OctileDistance(Cell a, Cell b) {
        const int across = std::abs(a.x - b.x);
        const int along = std::abs(a.y - b.y);
        return std::abs(across - along) * straightCost + std::min(across, along) * diagonalCost;
    }

    int GetCount() const { return width * height; }
    bool Contains(int index) const { return index >= 0 && index < GetCount(); }
    bool Contains(Cell cell) const {
        return cell.x >= 0 && cell.x < width && cell.y >= 0 && cell.y < height;
    }
    int IndexOf(Cell cell) const { return cell.x + cell.y * width; }
    Cell CellOf(int index) const { return {index % width, index / width}; }

    /// 0 outside the grid.
    int ValueAt(Cell cell) const { return Contains(cell) ? values[IndexOf(cell)] : 0; }

    std::span<const int> values;
    int width;
    int height;
};
