/*
 * Turns integer keys into placed copies of a template cell. `CreateMaze` clears the last layout,
 * sorts the keys into rows, sizes the content, and then walks the rows, handing each new cell to
 * `createCall`. Since that callback may start another layout, the pass is checked after each call
 * and a stale one stops at once.
 */
#include "GamePlay/UIExpand/HexMazeCreator.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Scene/Instantiate.h"

#include <algorithm>
#include <string>
#include <utility>

DEFINE_TYPE(HexMazeCreator) {
    table.Field<&HexMazeCreator::cell>("cell")
        .Field<&HexMazeCreator::positions>("positions")
        .Field<&HexMazeCreator::padding>("padding")
        .Field<&HexMazeCreator::left>("left")
        .Field<&HexMazeCreator::maxCnt>("maxCnt")
        .Field<&HexMazeCreator::offset>("offset")
        .Field<&HexMazeCreator::boxOffset>("boxOffset")
        .Field<&HexMazeCreator::scroll>("scroll")
        .Field<&HexMazeCreator::isCreateBox>("isCreateBox")
        .Field<&HexMazeCreator::create>("create")
        .Callbacks<&HexMazeCreator::createCall>();
}

namespace {

constexpr int rowCount = 12;

} // namespace

void HexMazeCreator::CreateMaze(const std::vector<int>& _positions) {
    const PassCounter::Pass pass = passes.Begin(*this);
    const Vector2 size = cell->GetRect().GetSize();
    const float w = size.x;
    const float h = size.y;
    RectTransform& content = *scroll->content;
    ClearCells();

    std::map<int, std::vector<int>> rows;
    int maxCol = 0;
    for (const int key : _positions) {
        // Key 3002 is row 2, column 3. Within a row the cells keep the order of the given keys.
        rows[key % 1000].push_back(key / 1000);
        maxCol = std::max(maxCol, key / 1000);
    }
    const float box = isCreateBox ? boxOffset : 0;
    const int half = maxCol / 2;
    const float step = padding.x + w;
    // The content is at least as large as the view; beyond that its width follows the largest
    // column and its height stays.
    content.SetSizeDelta(
        Vector2::Max(scroll->GetViewRect().GetRect().GetSize(),
                     {box + step * static_cast<float>(half) + 3 * left, content.GetSizeDelta().y}));
    const Rect area = content.GetRect();
    // With an area 600 high, cells of 80 and `maxCnt` 6, the margin is (600 - 480) / 2 = 60.
    up = (area.height - h * static_cast<float>(maxCnt)) * 0.5f;
    const float startX =
        std::max((area.width - box - static_cast<float>(half) * step) * 0.5f, left);

    for (int r = 0; r < rowCount; ++r) {
        const auto row = rows.find(r);
        if (row == rows.end()) {
            continue;
        }
        for (const int c : row->second) {
            // Columns 1 and 2 both give 0, columns 3 and 4 give 1; the half step for odd rows then
            // sets them apart. With `startX` 50, width 100, step 120 and no lean, column 3 of row
            // 0 stands at 220 and column 4 of row 1 at 280.
            float x = startX + w * 0.5f + step * static_cast<float>((c - 1) / 2);
            const float y = -(up + (h * 0.5f + padding.y) * static_cast<float>(r));
            if (r % 2 == 1) {
                x += step * 0.5f;
            }
            // The lean is measured from row 1: row 0 moves by half of `offset` one way, row 3 by a
            // whole one the other way.
            x += offset * -0.5f * static_cast<float>(r - 1);
            const int key = r + 1000 * c;
            // The cell is already in `points` when the callback runs.
            createCall(key, AddCell(key, {x, y}));
            if (pass.IsStale()) {
                return;
            }
            if (isCreateBox && c == maxCol) {
                // Only the first row that holds the largest column gets it.
                const int boxKey = -(1000 * (maxCol + 1) + r);
                // Raised above every given column, so the test cannot hold again. If row 2 holds
                // the largest column, 7, the box gets key -8002, whose sign keeps it apart from
                // the cells' keys.
                ++maxCol;
                createCall(boxKey, AddCell(boxKey, {x + boxOffset, y}));
                if (pass.IsStale()) {
                    return;
                }
            }
        }
    }
}

Handle<SceneObject> HexMazeCreator::AddCell(int key, Vector2 at) {
    RectTransform& content = *scroll->content;
    const Handle<SceneObject> copy = Instantiate(Handle<SceneObject>(cell->GetSceneObject()),
                                                 {.parent = Handle<Transform>(&content)});
    Handle<SceneObject>& place = points[key];
    // A key given twice keeps its last cell; the earlier one would outlive every layout.
    if (place && place != copy) {
        Object::Destroy(place);
    }
    place = copy;
    copy->SetName(std::to_string(key));
    Transform& transform = copy->GetTransform();
    transform.SetLocalScale(Vector3::One());
    if (const Handle<RectTransform> rect = copy->GetComponent<RectTransform>()) {
        rect->SetAnchoredPosition(at);
    }
    return copy;
}

void HexMazeCreator::ClearCells() {
    // `points` is emptied before the first cell is destroyed, so the loop walks a map that nobody
    // else can reach.
    for (const auto& [key, object] : std::exchange(points, {})) {
        Object::Destroy(object);
    }
}
