#pragma once

#include "Engine/Base/Collections.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Scene/Component.h"

#include <span>
#include <unordered_set>

inline namespace Engine {
class Material;
class Texture2D;
enum class FilterMode;
} // namespace Engine

/// The grid fog of the world map, on the quad that draws it. The map is a grid of cells, x across
/// and z up the ground; scripts say which cells are open and which are selected, and ask for a
/// rectangle of cells. For each fogged cell the mask texture tells the fog shader which of its
/// edge and corner neighbours are open, so that it can soften the fog's border; the selection
/// texture marks the selected cells. The quad is moved and scaled over the rectangle.
///
/// It also turns positions into cells and cells into indices, row by row: x + y · gridCountX. A
/// grid has from 1 to `maxCells` cells, or the arithmetic throws. A component of the scene; main
/// thread.
class FogMath final : public Component {
    DECLARE_TYPE(FogMath, Component)

public:
    /// The step of the colour encoding.
    static constexpr float EncodeUV = 0.2f;
    /// 4096 × 4096.
    static constexpr int maxCells = 1 << 24;

    /// Takes its renderer's own material.
    void Awake() override;

    // Cells. Coordinates outside the grid are clamped into it, but by `Pos2GridXY`.

    int GridXY2Index(int x, int y) const;
    /// (column, row).
    Vector2 Index2GridXY(int index) const;
    /// Rounded down, not clamped, and saturated where a position lies beyond any cell.
    Vector2 Pos2GridXY(Vector3 position) const;
    int Pos2Index(Vector3 position) const;
    /// The cell's centre, at the height of the fog.
    Vector3 Index2Pos(int index) const;
    bool IsValidGrid(int x, int y) const;
    /// Whether the cell lies in the grid and is open.
    bool GetGridState(int x, int y) const;
    /// Whether the index is open, even one outside the grid.
    bool CheckInSpecialGrids(int gridId) const;

    // The index lists are one list each, emptied and filled by each call.

    const Ref<List<int>>& Pos1Index(Vector3 position);
    /// The cell and its eight neighbours, column by column, clamped: a cell on the border gives
    /// some twice.
    const Ref<List<int>>& Pos9Index(Vector3 position);
    /// The cells that a position near a cell's edge or corner touches: the cell's sides are cut
    /// in `gridAllot` parts, and the outer parts reach the neighbours.
    const Ref<List<int>>& PosAllotIndex(Vector3 position);

    // Masks: 8 for an open neighbour above, 4 below, 2 to the left and 1 to the right; for a
    // corner, 1 right-down, 2 right-up, 4 left-down, 8 left-up, each only where neither neighbour
    // beside it is open. Outside the grid nothing is open.

    /// -1 for an open cell, unless `isOutGrid`.
    int GetNeighborMaskValue(int x, int y, bool isOutGrid) const;
    int GetNeighborMaskAngleValue(int x, int y, bool isOutGrid) const;
    /// The edge mask in red and green, the corner mask in blue and alpha, in steps of `EncodeUV`;
    /// red, green and blue then in gamma space.
    static Color _GetColorByNeighborValue(int maskValue, int maskAngleValue);
    /// White for an open cell.
    Color GetGridColor(int x, int y) const;
    /// For the ring around the grid, where open cells inside it count; clear beyond.
    Color GetOutGridColor(int x, int y) const;

    // The grid's state.

    /// Opens the cells, and brings the colours that are kept up to date.
    void InitGridData(std::span<const int> grids);
    /// Keeps the colour of every cell, and lets the following work.
    void InitAllGridsColor();
    void AddGridData(std::span<const int> grids);
    void RemoveGridData(std::span<const int> grids);
    /// In place of the selection.
    void AddSelectGridData(std::span<const int> grids);
    void ClearSelectGridData();

    /// Shows the cells from (minX, minY) to (maxX, maxY), which may reach outside the grid. Throws
    /// when a maximum lies below its minimum, or a side is longer than a texture can be.
    void UpdateFogRect(int minX, int maxX, int minY, int maxY);
    /// Uploads the first w · h colours of each, row by row from the bottom. Throws for fewer, or a
    /// side outside 1 to a texture's largest.
    void SetMaterailTextrue(int w, int h, std::span<const Color> colors,
                            std::span<const Color> seColors);
    /// Not settled: it does nothing.
    void SetMaterailData(int /*w*/, int /*h*/, std::span<const int> /*maskData*/,
                         std::span<const int> /*maskAngleData*/) {}

    float gridW = 64;
    float gridH = 64;
    int gridCountX = 80;
    int gridCountY = 80;
    int fogH = 7;
    int gridAllot = 3;
    /// The base fog texture repeats once per cell.
    bool fogTiling = true;

private:
    /// Cell indices, dense where the cells of a grid can lie, so that neighbours lie close; a
    /// script may give others too.
    class CellSet {
    public:
        bool Contains(int index) const;
        /// Whether it was not there.
        bool Insert(int index);
        /// Whether it was there.
        bool Erase(int index);

    private:
        std::vector<bool> dense;
        std::unordered_set<int> beyond;
    };

    /// A cell's colour, kept as its masks: 0 for none, `openCode` for an open cell.
    using ColorCode = std::uint16_t;
    static constexpr ColorCode openCode = 257;
    static Color ColorOf(ColorCode code);

    /// Throws unless the grid has from 1 to `maxCells` cells.
    void CheckGrid() const;
    struct Cell {
        std::int64_t x;
        std::int64_t y;
    };
    Cell ToCell(Vector3 position) const;
    int ClampedIndex(std::int64_t x, std::int64_t y) const;
    bool IsInGrid(std::int64_t x, std::int64_t y) const;
    bool IsOpen(std::int64_t x, std::int64_t y) const;
    int EdgeMask(std::int64_t x, std::int64_t y) const;
    int CornerMask(std::int64_t x, std::int64_t y) const;
    ColorCode CodeOf(std::int64_t x, std::int64_t y) const;
    /// Of a cell of the grid.
    ColorCode& KeptSlot(std::int64_t x, std::int64_t y);
    /// The kept colour of a cell of the grid, computed when none is.
    ColorCode KeptCode(std::int64_t x, std::int64_t y);

    static void _Pos1Index(std::vector<int>& list, int index);
    void _Pos9Index(std::vector<int>& list, Vector3 position) const;
    void _ScopeIndex(std::vector<int>& list, std::int64_t minX, std::int64_t maxX,
                     std::int64_t minY, std::int64_t maxY) const;
    /// Opens or closes cells, and recomputes the kept colours of them and their neighbours.
    void ChangeCells(std::span<const int> grids, bool open);
    void UploadMask(Ref<Texture2D>& texture, FilterMode filter, const char* property,
                    std::span<const Color> colors, int w, int h);

    CellSet openFogGrid;
    std::unordered_set<int> selectFogGrid;
    /// By cell index.
    std::vector<ColorCode> allGridColor;
    std::vector<int> dirtyGrid;
    Ref<List<int>> ListPos1Index = MakeRef<List<int>>();
    Ref<List<int>> ListPos9Index = MakeRef<List<int>>();
    Ref<List<int>> ListPosAllotIndex = MakeRef<List<int>>();
    std::vector<Color> gridColors = std::vector<Color>(4096);
    std::vector<Color> selectColors = std::vector<Color>(4096);
    Ref<Texture2D> maskTexture;
    Ref<Texture2D> selectTexture;
    int lastTextW = 0;
    int lastTextH = 0;
    Ref<Material> material;
    bool isInit = false;
};
