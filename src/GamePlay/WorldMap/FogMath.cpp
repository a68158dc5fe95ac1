/*
 * Keeps a grid of fog cells, some of them open, and shows a rectangle of it as two mask textures
 * on a material. Opening or closing cells changes a set of indices and then recomputes the code of
 * each changed cell and its eight neighbours, because a closed cell's code tells which neighbours
 * are open. Showing a rectangle reads these kept codes, computes those still missing, turns them
 * into colours, uploads them and fits the object over the cells. `Awake` must have found the
 * material before that, and adding, removing or selecting cells does nothing until
 * `InitAllGridsColor` has run.
 */
#include "GamePlay/WorldMap/FogMath.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Texture2D.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>

DEFINE_TYPE(FogMath) {
    table.Field<&FogMath::gridW>("gridW")
        .Field<&FogMath::gridH>("gridH")
        .Field<&FogMath::gridCountX>("gridCountX")
        .Field<&FogMath::gridCountY>("gridCountY")
        .Field<&FogMath::fogH>("fogH")
        .Field<&FogMath::gridAllot>("gridAllot")
        .Field<&FogMath::fogTiling>("fogTiling");
}

namespace {

/// The sRGB curve.
float ToGamma(float linear) {
    // The power branch turns 0.25 into about 0.537. Near zero the straight line takes over, as the
    // power would give -0.055 for 0.
    return linear <= 0.0031308f ? linear * 12.92f : 1.055f * std::pow(linear, 1 / 2.4f) - 0.055f;
}

} // namespace

// ---- Cells

bool FogMath::CellSet::Contains(int index) const {
    // Indices from 0 to `maxCells` - 1 are flags in a list that grows on demand, so one past its
    // end is simply absent. Others live in `beyond`, where a huge or negative index costs no long
    // list.
    if (index >= 0 && index < maxCells) {
        return static_cast<std::size_t>(index) < dense.size() && dense[index];
    }
    return beyond.contains(index);
}

bool FogMath::CellSet::Insert(int index) {
    if (index >= 0 && index < maxCells) {
        if (static_cast<std::size_t>(index) >= dense.size()) {
            // At least doubling keeps a run of rising indices cheap: with 100 flags, index 100
            // grows the list to 200, and index 500 to 501.
            dense.resize(std::max<std::size_t>(index + 1, dense.size() * 2));
        }
        const bool was = dense[index];
        dense[index] = true;
        // True only when the set changed; `ChangeCells` relies on this to skip cells that already
        // have the wanted state.
        return !was;
    }
    return beyond.insert(index).second;
}

bool FogMath::CellSet::Erase(int index) {
    if (index >= 0 && index < maxCells) {
        const bool was = static_cast<std::size_t>(index) < dense.size() && dense[index];
        if (was) {
            dense[index] = false;
        }
        return was;
    }
    return beyond.erase(index) > 0;
}

void FogMath::Awake() {
    if (const Handle<MeshRenderer> renderer = GetComponent<MeshRenderer>()) {
        material = renderer->GetMaterial();
    }
}

void FogMath::CheckGrid() const {
    // The product is taken in 64 bits, so 100000 x 100000 is refused rather than wrapped. Callers
    // check before they divide by `gridCountX` or clamp to the grid.
    if (gridCountX < 1 || gridCountY < 1 ||
        static_cast<std::int64_t>(gridCountX) * gridCountY > maxCells) {
        throw std::invalid_argument(
            fmt::format("a grid of {} x {} cells: it needs at least one, and at most {}",
                        gridCountX, gridCountY, maxCells));
    }
}

int FogMath::ClampedIndex(std::int64_t x, std::int64_t y) const {
    // Cells outside land on the nearest border cell: in a 10 x 10 grid (12, -1) becomes (9, 0),
    // index 9. The 64-bit arguments let callers step past the ends of `int`.
    const std::int64_t column = Clamp<std::int64_t>(x, 0, gridCountX - 1);
    const std::int64_t row = Clamp<std::int64_t>(y, 0, gridCountY - 1);
    return static_cast<int>(column + row * gridCountX);
}

int FogMath::GridXY2Index(int x, int y) const {
    CheckGrid();
    return ClampedIndex(x, y);
}

Vector2 FogMath::Index2GridXY(int index) const {
    CheckGrid();
    // Row by row: with 10 columns, index 23 is cell (3, 2). The index is not clamped, so 105 in a
    // 10 x 10 grid gives row 10.
    return {static_cast<float>(index % gridCountX), static_cast<float>(index / gridCountX)};
}

FogMath::Cell FogMath::ToCell(Vector3 position) const {
    // Rounding down matters left of the origin: with `gridW` 2, x = -0.5 is in cell -1, not 0. The
    // grid's y runs along world z.
    return {FloorToInt(position.x / gridW), FloorToInt(position.z / gridH)};
}

Vector2 FogMath::Pos2GridXY(Vector3 position) const {
    const Cell cell = ToCell(position);
    return {static_cast<float>(cell.x), static_cast<float>(cell.y)};
}

int FogMath::Pos2Index(Vector3 position) const {
    CheckGrid();
    const Cell cell = ToCell(position);
    return ClampedIndex(cell.x, cell.y);
}

Vector3 FogMath::Index2Pos(int index) const {
    const Vector2 cell = Index2GridXY(index);
    // The middle of the cell: with `gridW` 2, column 3 gives x = 7.
    return {gridW * cell.x + gridW * 0.5f, static_cast<float>(fogH), gridH * cell.y + gridH * 0.5f};
}

bool FogMath::IsInGrid(std::int64_t x, std::int64_t y) const {
    return x >= 0 && x < gridCountX && y >= 0 && y < gridCountY;
}

bool FogMath::IsValidGrid(int x, int y) const {
    return IsInGrid(x, y);
}

bool FogMath::IsOpen(std::int64_t x, std::int64_t y) const {
    // Cells outside count as closed. The range test must come first, or (-1, 1) would read the
    // last cell of row 0.
    return IsInGrid(x, y) && openFogGrid.Contains(static_cast<int>(x + y * gridCountX));
}

bool FogMath::GetGridState(int x, int y) const {
    return IsOpen(x, y);
}

bool FogMath::CheckInSpecialGrids(int gridId) const {
    // Looks the raw index up without a range test, so an index outside the grid is found if it was
    // added.
    return openFogGrid.Contains(gridId);
}

// ---- Index lists

void FogMath::_Pos1Index(std::vector<int>& list, int index) {
    list.push_back(index);
}

void FogMath::_Pos9Index(std::vector<int>& list, Vector3 position) const {
    const Cell cell = ToCell(position);
    for (std::int64_t dx = -1; dx <= 1; ++dx) {
        for (std::int64_t dy = -1; dy <= 1; ++dy) {
            // Clamping repeats cells at the border: around cell 0 of a 10 x 10 grid the nine
            // entries are only 0, 1, 10 and 11. `ChangeCells` removes the repeats, `Pos9Index`
            // passes them on.
            list.push_back(ClampedIndex(cell.x + dx, cell.y + dy));
        }
    }
}

void FogMath::_ScopeIndex(std::vector<int>& list, std::int64_t minX, std::int64_t maxX,
                          std::int64_t minY, std::int64_t maxY) const {
    for (std::int64_t x = minX; x <= maxX; ++x) {
        for (std::int64_t y = minY; y <= maxY; ++y) {
            list.push_back(ClampedIndex(x, y));
        }
    }
}

const Ref<List<int>>& FogMath::Pos1Index(Vector3 position) {
    const int index = Pos2Index(position);
    // The list is a member that the next call refills, so a caller that keeps the result must copy
    // it. The same holds for the two methods below.
    ListPos1Index->items.clear();
    _Pos1Index(ListPos1Index->items, index);
    return ListPos1Index;
}

const Ref<List<int>>& FogMath::Pos9Index(Vector3 position) {
    CheckGrid();
    ListPos9Index->items.clear();
    _Pos9Index(ListPos9Index->items, position);
    return ListPos9Index;
}

const Ref<List<int>>& FogMath::PosAllotIndex(Vector3 position) {
    CheckGrid();
    std::vector<int>& list = ListPosAllotIndex->items;
    list.clear();
    const Cell cell = ToCell(position);
    // Which third, for three parts, of the cell's side: -1 the first, 0 the middle, 1 the last.
    const auto band = [this](float at, std::int64_t cell, float size) {
        // The part is rounded down and the last band takes the rest: a side of 10 in 3 parts gives
        // bands that end at 3, 6 and 10.
        const auto part = static_cast<float>(FloorToInt(size / static_cast<float>(gridAllot)));
        const float start = size * static_cast<float>(cell);
        const float middleEnd = start + part * static_cast<float>(std::int64_t{gridAllot} - 1);
        return at <= start + part ? -1 : at <= middleEnd ? 0 : 1;
    };
    const int across = band(position.x, cell.x, gridW);
    const int up = band(position.z, cell.y, gridH);
    if (across == 0 && up == 0) {
        _Pos1Index(list, ClampedIndex(cell.x, cell.y));
    } else {
        // The range grows only towards the near side. Close to the right edge gives the cell and
        // its right neighbour; close to a corner gives the four cells that meet there.
        _ScopeIndex(list, cell.x + std::min(across, 0), cell.x + std::max(across, 0),
                    cell.y + std::min(up, 0), cell.y + std::max(up, 0));
    }
    return ListPosAllotIndex;
}

// ---- Masks and colours

int FogMath::EdgeMask(std::int64_t x, std::int64_t y) const {
    // One bit for each open side: 8 for y + 1, 4 for y - 1, 2 for x - 1 and 1 for x + 1.
    return (IsOpen(x, y + 1) ? 8 : 0) + (IsOpen(x, y - 1) ? 4 : 0) + (IsOpen(x - 1, y) ? 2 : 0) +
           (IsOpen(x + 1, y) ? 1 : 0);
}

int FogMath::CornerMask(std::int64_t x, std::int64_t y) const {
    const bool up = IsOpen(x, y + 1);
    const bool down = IsOpen(x, y - 1);
    const bool left = IsOpen(x - 1, y);
    const bool right = IsOpen(x + 1, y);
    // A diagonal counts only while both sides next to it are closed. If only (x + 1, y + 1) is
    // open the result is 2; once (x + 1, y) opens too, this falls to 0 and the edge mask gives 1.
    return (IsOpen(x + 1, y - 1) && !down && !right ? 1 : 0) +
           (IsOpen(x + 1, y + 1) && !up && !right ? 2 : 0) +
           (IsOpen(x - 1, y - 1) && !left && !down ? 4 : 0) +
           (IsOpen(x - 1, y + 1) && !left && !up ? 8 : 0);
}

int FogMath::GetNeighborMaskValue(int x, int y, bool isOutGrid) const {
    // -1 marks a cell that is itself open, unless `isOutGrid` skips that test.
    return !isOutGrid && IsOpen(x, y) ? -1 : EdgeMask(x, y);
}

int FogMath::GetNeighborMaskAngleValue(int x, int y, bool isOutGrid) const {
    return !isOutGrid && IsOpen(x, y) ? -1 : CornerMask(x, y);
}

Color FogMath::_GetColorByNeighborValue(int maskValue, int maskAngleValue) {
    const auto step = [](int value) { return static_cast<float>(value) * EncodeUV; };
    // Alpha stays linear.
    return {ToGamma(step(maskValue % 4)), ToGamma(step(maskValue / 4)),
            ToGamma(step(maskAngleValue % 4)), step(maskAngleValue / 4)};
}

Color FogMath::ColorOf(ColorCode code) {
    // Built once, on the first call. Code n has its colour at n - 1, so 0, the mark of a code not
    // yet computed, must not get here.
    static const std::array<Color, 256> masks = [] {
        std::array<Color, 256> colors;
        for (int code = 0; code < 256; ++code) {
            colors[code] = _GetColorByNeighborValue(code % 16, code / 16);
        }
        return colors;
    }();
    return code == openCode ? Color::White() : masks[code - 1];
}

FogMath::ColorCode FogMath::CodeOf(std::int64_t x, std::int64_t y) const {
    if (IsOpen(x, y)) {
        return openCode;
    }
    // Adding 1 leaves 0 free to mean "not computed". A cell with only its right side open gets 2.
    // The highest sum is 241, since four corner bits need all four sides closed.
    return static_cast<ColorCode>(1 + EdgeMask(x, y) + 16 * CornerMask(x, y));
}

Color FogMath::GetGridColor(int x, int y) const {
    return ColorOf(CodeOf(x, y));
}

Color FogMath::GetOutGridColor(int x, int y) const {
    // Only the ring one cell wide around the grid can touch an open cell; anything farther out is
    // clear.
    if (x < -1 || x > gridCountX || y < -1 || y > gridCountY) {
        return Color::Clear();
    }
    // The cell's own state is not looked at, so an open cell inside the grid gets a mask here, not
    // white.
    return ColorOf(static_cast<ColorCode>(1 + EdgeMask(x, y) + 16 * CornerMask(x, y)));
}

FogMath::ColorCode& FogMath::KeptSlot(std::int64_t x, std::int64_t y) {
    const auto index = static_cast<std::size_t>(x + y * gridCountX);
    // The list takes the size of the whole grid on first need, with new codes at 0. The cell must
    // lie in the grid.
    if (index >= allGridColor.size()) {
        allGridColor.resize(static_cast<std::size_t>(gridCountX) * gridCountY);
    }
    return allGridColor[index];
}

FogMath::ColorCode FogMath::KeptCode(std::int64_t x, std::int64_t y) {
    ColorCode& kept = KeptSlot(x, y);
    // Computes a code only once; after a change of state, `ChangeCells` has to overwrite it.
    return kept != 0 ? kept : kept = CodeOf(x, y);
}

// ---- The grid's state

void FogMath::InitGridData(std::span<const int> grids) {
    // Works before the codes are built, unlike `AddGridData`, and leaves cells that are already
    // open as they are.
    ChangeCells(grids, true);
}

void FogMath::InitAllGridsColor() {
    CheckGrid();
    for (std::int64_t y = 0; y < gridCountY; ++y) {
        for (std::int64_t x = 0; x < gridCountX; ++x) {
            // Called for its effect: it fills in the codes that are still 0.
            KeptCode(x, y);
        }
    }
    isInit = true;
}

void FogMath::AddGridData(std::span<const int> grids) {
    if (isInit) {
        ChangeCells(grids, true);
    }
}

void FogMath::RemoveGridData(std::span<const int> grids) {
    if (isInit) {
        ChangeCells(grids, false);
    }
}

void FogMath::ChangeCells(std::span<const int> grids, bool open) {
    CheckGrid();
    dirtyGrid.clear();
    for (const int index : grids) {
        if (open ? openFogGrid.Insert(index) : openFogGrid.Erase(index)) {
            // Codes are not computed yet, because later entries of `grids` may still change the
            // same neighbours.
            _Pos9Index(dirtyGrid, Index2Pos(index));
        }
    }
    // Neighbouring changes share cells: opening 23 and 24 in a 10 x 10 grid lists 18 indices, of
    // which 12 are distinct. Sorting brings repeats together for `unique`.
    std::ranges::sort(dirtyGrid);
    const auto repeated = std::ranges::unique(dirtyGrid);
    dirtyGrid.erase(repeated.begin(), repeated.end());
    for (const int index : dirtyGrid) {
        const std::int64_t x = index % gridCountX;
        const std::int64_t y = index / gridCountX;
        KeptSlot(x, y) = CodeOf(x, y);
    }
}

void FogMath::AddSelectGridData(std::span<const int> grids) {
    if (isInit) {
        // The new selection replaces the old one, and shows at the next `UpdateFogRect`.
        selectFogGrid.clear();
        selectFogGrid.insert(grids.begin(), grids.end());
    }
}

void FogMath::ClearSelectGridData() {
    selectFogGrid.clear();
}

// ---- Showing a rectangle

void FogMath::UpdateFogRect(int minX, int maxX, int minY, int maxY) {
    // Both ends belong to the rectangle, so 2 to 5 is 4 cells. In 64 bits the difference of two
    // far apart ints cannot overflow.
    const std::int64_t w = std::int64_t{maxX} - minX + 1;
    const std::int64_t h = std::int64_t{maxY} - minY + 1;
    if (w < 1 || h < 1 || w > Bitmap::maxSize || h > Bitmap::maxSize) {
        throw std::invalid_argument(fmt::format(
            "the fog rectangle from ({}, {}) to ({}, {}): each side must be from 1 to {} cells",
            minX, minY, maxX, maxY, Bitmap::maxSize));
    }
    CheckGrid();
    const auto count = static_cast<std::size_t>(w * h);
    // The buffers only grow, and may be longer than the rectangle. Their old contents need no
    // copying, as the loop writes each of the first `count` entries.
    if (gridColors.size() < count) {
        gridColors = std::vector<Color>(count);
        selectColors = std::vector<Color>(count);
    }
    std::size_t i = 0;
    for (std::int64_t y = minY; y <= maxY; ++y) {
        for (std::int64_t x = minX; x <= maxX; ++x, ++i) {
            // This test guards the kept codes: a cell outside has no slot, and its index could be
            // that of a cell in another row.
            if (!IsInGrid(x, y)) {
                gridColors[i] = GetOutGridColor(static_cast<int>(x), static_cast<int>(y));
                selectColors[i] = Color::Clear();
            } else {
                gridColors[i] = ColorOf(KeptCode(x, y));
                const bool selected = selectFogGrid.contains(static_cast<int>(x + y * gridCountX));
                selectColors[i] = selected ? Color{1, 1, 1, 1} : Color::Clear();
            }
        }
    }
    const int width = static_cast<int>(w);
    const int height = static_cast<int>(h);
    SetMaterailTextrue(width, height, gridColors, selectColors);
    Transform& quad = GetTransform();
    // The centre of the rectangle: columns 2 to 5 with `gridW` 1 give x = 4, and the scale of 4
    // spans 2 to 6 for a mesh one unit wide.
    quad.SetPosition({(static_cast<float>(minX) + static_cast<float>(width) * 0.5f) * gridW,
                      static_cast<float>(fogH),
                      (static_cast<float>(minY) + static_cast<float>(height) * 0.5f) * gridH});
    quad.SetLocalScale(
        {gridW * static_cast<float>(width), 0.1f, gridH * static_cast<float>(height)});
}

void FogMath::SetMaterailTextrue(int w, int h, std::span<const Color> colors,
                                 std::span<const Color> seColors) {
    // All arguments are checked before the material is touched, so a refused call leaves the shown
    // fog as it was.
    if (w < 1 || h < 1 || w > Bitmap::maxSize || h > Bitmap::maxSize) {
        throw std::invalid_argument(fmt::format(
            "a mask of {} x {} cells: each side must be from 1 to {}", w, h, Bitmap::maxSize));
    }
    const auto count = static_cast<std::size_t>(w) * h;
    if (colors.size() < count || seColors.size() < count) {
        throw std::invalid_argument(
            fmt::format("a mask of {} x {} cells needs {} colours of each kind, not {} and {}", w,
                        h, count, colors.size(), seColors.size()));
    }
    static const PropertyId tileW("_FogTile_W");
    static const PropertyId tileH("_FogTile_H");
    static const PropertyId baseTexture("_BaseTex");
    material->SetFloat(tileW, static_cast<float>(w));
    material->SetFloat(tileH, static_cast<float>(h));
    // Point filtering keeps the packed bits intact, as a blend of two cells' colours would read as
    // some other mask. The selection has no such codes and may be smoothed.
    UploadMask(maskTexture, FilterMode::Point, "_MaskBaseTex", colors.first(count), w, h);
    UploadMask(selectTexture, FilterMode::Bilinear, "_MaskSelectedTex", seColors.first(count), w,
               h);
    if (fogTiling) {
        material->SetTextureScale(baseTexture, {static_cast<float>(w), static_cast<float>(h)});
    }
    // Stored only after both uploads, because each compares the new size with the last one to
    // decide whether to resize.
    lastTextW = w;
    lastTextH = h;
}

void FogMath::UploadMask(Ref<Texture2D>& texture, FilterMode filter, const char* property,
                         std::span<const Color> colors, int w, int h) {
    // The texture is bound to the material once, when it is made; later calls resize and refill
    // that same object.
    if (!texture) {
        texture = MakeRef<Texture2D>(w, h);
        texture->wrapMode = TextureWrapMode::Clamp;
        texture->filterMode = filter;
        material->SetTexture(property, texture);
    } else if (w != lastTextW || h != lastTextH) {
        texture->Resize(w, h);
    }
    texture->SetPixels(colors);
}
