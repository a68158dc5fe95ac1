#pragma once

#include "Engine/Base/Callback.h"
#include "Engine/Base/PassCounter.h"
#include "Engine/UI/ScrollRect.h"

#include <map>
#include <vector>

/// Lays the cells of a hexagonal maze out in a scroll view's content from integer keys, one copy
/// of a template cell per key, with an optional box cell past the far end, and hands each cell to
/// the scripts. A key is row + 1000 × column, in doubled column numbering: within a row columns
/// go every other number, and odd rows stand half a cell along. Rows 0 to 11 are laid out.
///
/// A component of the scene, on the main thread. The create callback may lay the maze out again,
/// destroy cells or the template, or raise: the layout under way then stops, and the cells it made
/// stay in `points`.
class HexMazeCreator : public Component {
    DECLARE_TYPE(HexMazeCreator, Component)

public:
    using CreateCall = Callback<void(int, Handle<SceneObject>), "HexMazeCreator.CreateCall">;

    /// Destroys the cells of the last layout, then lays out one cell per key, in rows.
    void CreateMaze(const std::vector<int>& _positions);

    /// Its size is a cell's.
    Handle<RectTransform> cell;
    /// Kept with the component for its authors; the scripts pass their own keys.
    std::vector<int> positions;
    /// x: between the cells of a row; y: between rows.
    Vector2 padding;
    /// The least margin on the left.
    float left = 0;
    /// The rows that the maze is centred for vertically.
    int maxCnt = 6;
    /// How far each row leans sideways.
    float offset = 0;
    /// From the box to its neighbour, and the width kept for it.
    float boxOffset = 300;
    Handle<ScrollRect> scroll;
    /// Every cell and box of the last layout, by key.
    std::map<int, Handle<SceneObject>> points;
    CreateCall createCall;
    bool isCreateBox = true;
    /// Authored; nothing reads it.
    bool create = false;

private:
    /// Copies the template under `key` into the content at (x, y).
    Handle<SceneObject> AddCell(int key, Vector2 at);
    void ClearCells();

    /// The top margin of row 0.
    float up = 0;
    PassCounter passes;
};
