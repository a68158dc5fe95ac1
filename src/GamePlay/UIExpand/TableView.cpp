/*
 * Shows a long list through a small set of reused cell objects. A reload computes the positions
 * along the scroll axis and sizes the content from them; a scroll change then finds the first and
 * last index in the window, puts away cells outside it and builds the missing ones from the freed
 * list or the template. The live list and `mIndices` have to stay in step, and passes rely on the
 * live list being sorted by index. Script callbacks may reload, scroll or destroy the view midway,
 * so the steps hold a pass token and stop once it is stale.
 */
#include "GamePlay/UIExpand/TableView.h"

#include "Core.Runtime/Resources/ResourceHelper.h"
#include "Engine/Base/FieldTable.h"
#include "Engine/Base/ScopeExit.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransform.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace UIExpand {

DEFINE_TYPE(TableView) {
    table.Field<&TableView::interactable>("interactable")
        .Field<&TableView::cellTemp>("cellTemp")
        .Field<&TableView::numCellsPerRow>("numCellsPerRow")
        .Field<&TableView::numOfCell>("numOfCell")
        .Field<&TableView::cellsOffset>("cellsOffset")
        .Field<&TableView::padding>("padding")
        .Field<&TableView::rootPadding>("rootPadding")
        .Field<&TableView::cellSize>("cellSize")
        .Field<&TableView::enableAnimation>("enableAnimation")
        .Field<&TableView::animationColumnTime>("animationColumnTime")
        .Field<&TableView::animationRowTime>("animationRowTime")
        .Field<&TableView::animationOffset>("animationOffset")
        .Field<&TableView::animationCount>("animationCount")
        .Field<&TableView::ease>("ease")
        .Field<&TableView::easeOut>("easeOut")
        .Field<&TableView::removeItemAnimTime>("removeItemAnimTime")
        .Field<&TableView::rollTime>("rollTime")
        .Field<&TableView::startFadeValue>("startFadeValue")
        .Field<&TableView::overshoot>("overshoot")
        .Field<&TableView::easeFade>("easeFade")
        .Field<&TableView::animationColumnFadeTime>("animationColumnFadeTime")
        .Field<&TableView::animationRowFadeTime>("animationRowFadeTime")
        .Field<&TableView::aniName>("aniName")
        .Field<&TableView::aniIntervalTime>("aniIntervalTime")
        .Field<&TableView::startDelayTime>("startDelayTime")
        .Field<&TableView::extraAddCellNum>("extraAddCellNum")
        .Field<&TableView::forceOrder>("forceOrder")
        .Callbacks<&TableView::cellCreateCall, &TableView::cellUpdateCall,
                   &TableView::cellRemoveCall, &TableView::refreshCall, &TableView::moveCall,
                   &TableView::getCellSizeCall, &TableView::rollCellsCall, &TableView::moveCellCall,
                   &TableView::endDragAction, &TableView::_gachaCellAnimationStart,
                   &TableView::_gachaCellAnimationFinished, &TableView::_gachaAnimationFinished>();
}

bool TableView::disableAllAnimatoin = false;

namespace {

/// More positions than any list shows, and few enough that a reload cannot exhaust the memory.
constexpr int maxCells = 1 << 24;

/// How many steps of `step` fit into `space`, at least one: a zero step does not divide by zero.
int CountAcross(float space, float step) {
    // A space of 330 and a step of 110 give 3. With a zero step the quotient is infinite or not a
    // number: the cap keeps the first within `int` for the cast, and the second fails the
    // comparison and gives 1.
    const float count = space / step;
    return count >= 2 ? static_cast<int>(std::min(count, static_cast<float>(maxCells))) : 1;
}

} // namespace

// Data source, layout and recycling

void TableView::ReloadData(bool resetPos) {
    passes.Begin(*this);
    // The map is emptied before the first kill, so the loop walks a local copy that nothing else
    // can change.
    for (auto& [position, call] : std::exchange(delayedTweenMap, {})) {
        call->Kill();
    }
    ResetAni();
    ReleaseLiveCells();
    viewSize = GetViewSize();
    if (!cellAssetPath || !cellAssetPath->empty()) {
        if (!cellTemp) {
            LoadTemplate();
        }
        // Anchored to the view's bottom left with its pivot at the top left, the content has an
        // anchored y that is the height of its top edge above the view's bottom. The position
        // reset and the window arithmetic rely on this: in a view 400 high, y = 400 shows the top
        // of the list.
        GetContent().SetAnchors({0, 0}, {0, 0});
        GetContent().SetPivot({0, 1});
        const PassCounter::Pass pass = passes.Current(*this);
        _updateCellPositions();
        // A size callback may have started a reload of its own, which has then done the layout;
        // going on would work on its results.
        if (pass.IsStale()) {
            return;
        }
        _updateContentSize();
    }
    if (resetPos) {
        // The content is put in its place, so a movement from before, such as the spring of an
        // empty list, has nothing left to do.
        StopMovement();
        const Vector2 position = GetContent().GetAnchoredPosition();
        GetContent().SetAnchoredPosition(
            IsHorizontal() ? Vector2(0, position.y) : Vector2(0, GetViewRect().GetRect().height));
    }
    {
        // Restored rather than cleared: a callback's own reload must not end the outer one's.
        const bool outer = std::exchange(reloading, true);
        const ScopeExit restore([this, outer] { reloading = outer; });
        OnScoreViewValueChanged({});
    }
    // A positive count is used up by one a reload, a negative one animates without end and 0
    // switches the animation off. The callbacks of the pass above may have destroyed the view.
    if (animationCount != 0 && IsAlive()) {
        DoCellsAnimation();
        if (animationCount > 0) {
            --animationCount;
        }
    }
}

void TableView::ReleaseLiveCells() {
    // Walked from the back because `updateCellAtIndex` takes from the end of the freed list: live
    // cells A, B, C are freed as C, B, A, and A is the first to be reused. `cellRemoveCall` is not
    // raised here.
    std::vector<Cell>& live = mCellsUsed->items;
    for (auto cell = live.rbegin(); cell != live.rend(); ++cell) {
        if (*cell) {
            (*cell)->SetVisible(false);
            StopCellTweens(**cell);
            mCellsFreed.push_back(*cell);
        }
    }
    live.clear();
    mIndices.clear();
}

void TableView::LoadTemplate() {
    const std::string path = cellAssetPath.value_or("");
    const Handle<SceneObject> object = ResourceHelper::GetInstance()->LoadGameObject(path);
    if (!object) {
        throw std::runtime_error(fmt::format("the table view's cell \"{}\" does not load", path));
    }
    const Cell loaded = object->GetOrAddComponent<TableViewCell>();
    loaded->InitRect();
    if (!loaded->_rectTransform) {
        Object::DestroyImmediate(object);
        throw std::runtime_error(
            fmt::format("the table view's cell \"{}\" has no rectangle", path));
    }
    // Assigned only once the rectangle is known to exist, so a failed load leaves `cellTemp` empty
    // and the next reload tries again.
    cellTemp = loaded;
    RectTransform& rect = *cellTemp->_rectTransform;
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetPivot({0, 1});
    cellSize = rect.GetRect().GetSize();
    rect.SetParent(Handle<Transform>(&GetViewRect()), false);
    rect.SetAnchoredPosition({-10000, -10000});
    rect.SetLocalScale(Vector3::One());
    cellTemp->SetVisible(false);
}

void TableView::_updateCellPositions() {
    // Cleared at the start, so that an empty list, a missing template or a thrown error leaves no
    // positions from the last layout.
    mCellPositions.clear();
    const int n = numOfCell;
    if (n <= 0 || !cellTemp) {
        return;
    }
    if (n > maxCells) {
        throw std::invalid_argument(
            fmt::format("a table view holds at most {} cells, not {}", maxCells, n));
    }
    const bool across = IsHorizontal();
    Vector2 position = cellsOffset;
    if (across) {
        // The padding is added to the space as well because n cells have only n - 1 gaps: 320 of
        // space, cells of 100 and a padding of 10 give 330 / 110 = 3.
        numCellsPerRow = CountAcross(viewSize.y + padding.y, padding.y + cellSize.y);
        position.x += rootPadding.x;
    } else {
        numCellsPerRow = CountAcross(viewSize.x + padding.x, padding.x + cellSize.x);
        // `rootPadding` runs along the scroll axis in both directions: its x goes before the first
        // cell, here and above, and its y after the last, in `_updateContentSize`.
        position.y += rootPadding.x;
    }
    cellSize = cellTemp->GetCellSize();
    const int perRow = numCellsPerRow;
    const float contentHeight = GetContent().GetRect().height;
    const auto advance = [&](Vector2 size) {
        across ? position.x += padding.x + size.x : position.y += padding.y + size.y;
    };

    // Built apart from the member, so that a reload started by a size callback keeps its own
    // positions when this one gives up.
    std::vector<Vector2> positions;
    positions.reserve(static_cast<std::size_t>(n) + 1);
    const PassCounter::Pass pass = passes.Current(*this);
    int row = 0;
    for (int i = 0; i < n; ++i) {
        // The previous cell's size, which is why the first question is about -1.
        const Vector2 size = GetCellSize(i - 1);
        if (pass.IsStale()) {
            return;
        }
        // The position moves on only when a new row begins, by the size of the last cell of the
        // row before: with three a row, cells 0 to 2 share a place and cell 3 advances by the size
        // of cell 2.
        if (const int r = i / perRow; r > row) {
            advance(size);
            row = r;
        }
        if (perRow >= 2) {
            const auto place = static_cast<float>(i % perRow);
            if (across) {
                // Counts down from the content's height: with a height of 300, cells of 100 and no
                // padding or offset, places 0, 1 and 2 get 200, 100 and 0.
                position.y = cellsOffset.y + contentHeight - (padding.y + size.y) * (place + 1);
            } else {
                position.x = cellsOffset.x + (padding.x + size.x) * place;
            }
        }
        positions.push_back(position);
    }
    lastCellSize = GetCellSize(n - 1);
    if (pass.IsStale()) {
        return;
    }
    advance(lastCellSize);
    // One entry beyond the last cell closes its span, so that cell i reaches from entry i up to
    // entry i + 1. `GetLaidOutCount` takes this entry off again.
    positions.push_back(position);
    mCellPositions = std::move(positions);
    ordered = std::ranges::is_sorted(
        mCellPositions, {}, [across](Vector2 entry) { return across ? entry.x : entry.y; });
}

void TableView::_updateContentSize() {
    const int n = GetLaidOutCount();
    if (n < 1) {
        return;
    }
    const Vector2 last = mCellPositions[n - 1];
    if (IsHorizontal()) {
        GetContent().SetSize(
            0, std::max(viewSize.x, last.x + lastCellSize.x + padding.x + rootPadding.y));
    } else {
        // With the last row at 200, a cell of 100, a padding of 10 and a root padding of 20 the
        // content needs 330, but a view 400 high makes it 400.
        GetContent().SetSize(
            1, std::max(viewSize.y, last.y + lastCellSize.y + padding.y + rootPadding.y));
    }
}

int TableView::GetLaidOutCount() const {
    return mCellPositions.empty() ? 0 : static_cast<int>(mCellPositions.size()) - 1;
}

// Binary search for the span that holds the offset. Cells of one row share a position, so only the
// row's last has a span of any length: with positions 0, 0, 0, 100, 100, 100, 200, 300 an offset
// of 150 gives 5. Before the first cell the answer is 0, past the end -1.
int TableView::__indexFromOffset(float offset) const {
    const int n = GetLaidOutCount();
    int low = 0;
    int high = n - 1;
    while (high >= low) {
        const int mid = low + (high - low) / 2;
        if (PositionAlong(mid) <= offset && offset < PositionAlong(mid + 1)) {
            return mid;
        }
        if (offset < PositionAlong(mid)) {
            high = mid - 1;
        } else {
            low = mid + 1;
        }
    }
    return low == 0 ? 0 : -1;
}

float TableView::PositionAlong(int index) const {
    return IsHorizontal() ? mCellPositions[index].x : mCellPositions[index].y;
}

// Uses a hint of its own, so that a query from outside does not disturb those of the scroll
// window.
int TableView::IndexFromOffset(float offset) const {
    int hint = -1;
    return FindIndex(offset, hint);
}

int TableView::SearchAround(float offset, int& hint) const {
    // A scroll moves the window by a row or so: the cells about the last answer are tried first,
    // so that a step costs the same in a long list as in a short one.
    const int n = GetLaidOutCount();
    // In unsorted positions more than one span may hold the offset; leaving the hint out there
    // keeps the answer independent of earlier scrolls.
    if (ordered && hint >= 0) {
        for (const int near : {hint, hint + 1, hint - 1, hint + 2, hint - 2}) {
            if (near >= 0 && near < n) {
                if (PositionAlong(near) <= offset && offset < PositionAlong(near + 1)) {
                    return hint = near;
                }
            }
        }
    }
    const int found = __indexFromOffset(offset);
    hint = found;
    return found;
}

int TableView::FindIndex(float offset, int& hint) const {
    // Vertical offsets come in measured up from the content's bottom, while positions grow down
    // from its top: in content 1000 high, 700 becomes 300.
    if (!IsHorizontal()) {
        offset = GetContent().GetRect().height - offset;
    }
    const int found = SearchAround(offset, hint);
    if (found == -1) {
        return -1;
    }
    const int index = std::max(0, found);
    // An empty list gets 0 from the search, and this turns it into -1.
    return index > GetLaidOutCount() - 1 ? -1 : index;
}

Vector2 TableView::OffsetFromIndex(int index) const {
    // The closing entry is accepted too, so an index equal to the cell count gives the end of the
    // last row.
    if (index < 0 || index >= static_cast<int>(mCellPositions.size())) {
        throw std::out_of_range(fmt::format("cell {} is not among the table view's {} positions",
                                            index, mCellPositions.size()));
    }
    const Vector2 entry = mCellPositions[index];
    return IsHorizontal() ? entry : Vector2(entry.x, -entry.y);
}

Vector2 TableView::GetViewSize() const {
    return GetRectTransform().GetRect().GetSize();
}

Vector2 TableView::CellSize() const {
    return cellTemp ? cellTemp->GetCellSize() : Vector2();
}

// May run script code, so a caller that goes on using the layout has to check its pass afterwards.
Vector2 TableView::GetCellSize(int i) {
    if (getCellSizeCall) {
        return getCellSizeCall(i, cellTemp);
    }
    return CellSize();
}

void TableView::OnScoreViewValueChanged(Vector2 /*asixMoved*/) {
    // Has to come first, because the loops below read the index of the live cells without checking
    // the handles.
    ForgetLostCells();
    if (mCellPositions.empty()) {
        return;
    }
    // Beginning a pass makes the ones before it stale, so an outer pass interrupted by a callback
    // stops when control returns to it.
    const PassCounter::Pass pass = passes.Begin(*this);
    const int n = GetLaidOutCount();
    const int perRow = GetCellsPerRow();
    const bool across = IsHorizontal();
    const Vector2 corner = GetContent().GetOffsetMin();
    // Vertically this is the view's top edge measured from the content's bottom: content 1000 high
    // at its top in a view of 400 has its corner at -600, which gives 1000, and the window ends at
    // 600.
    const float windowStart = across ? -corner.x : viewSize.y - corner.y;
    const int maxIdx = std::max(n - 1, 0);

    int start = FindIndex(windowStart, startHint);
    // The search names the last cell of a row, so the start is taken back to the first: with three
    // a row, 5 becomes 5 - 2 = 3.
    start = start == -1 ? n - 1 : start - start % perRow;
    int end = FindIndex(across ? windowStart + viewSize.x : windowStart - viewSize.y, endHint);
    end = end == -1 ? n - 1 : end;
    // Added in 64 bits, so that a large `extraAddCellNum` cannot overflow before the cap at the
    // last cell.
    end = static_cast<int>(std::min<std::int64_t>(std::int64_t{end} + extraAddCellNum, n - 1));

    const std::vector<Cell>& live = mCellsUsed->items;
    // Works from the ends inwards, which needs the live list sorted by index. `live` is a
    // reference, so each removal shows in the next test.
    while (!live.empty() && live.front()->index < start) {
        _moveCellOutOfSight(live.front());
        if (pass.IsStale()) {
            return;
        }
    }
    while (!live.empty() && live.back()->index > end && live.back()->index <= maxIdx) {
        _moveCellOutOfSight(live.back());
        if (pass.IsStale()) {
            return;
        }
    }
    bool built = false;
    for (int i = start; i <= end; ++i) {
        if (std::find(mIndices.begin(), mIndices.end(), i) == mIndices.end()) {
            // The call stands on the left of `||` so that it runs for each missing index; the
            // other way round, the first cell built would keep the rest from being built.
            built = updateCellAtIndex(i) || built;
            if (pass.IsStale()) {
                return;
            }
        }
    }
    if (built) {
        // The create callbacks may have destroyed cells, and the sort reads the index of each one.
        ForgetLostCells();
        SortLiveCells();
    }
    if (cellUpdateCall) {
        // Walks a copy, since a callback may change the live list.
        for (const Cell& cell : std::vector<Cell>(live)) {
            cellUpdateCall(GetHandle(), cell);
            if (pass.IsStale()) {
                return;
            }
        }
    }
    if (isStartMove) {
        UpdateCellsStartAnimationPos();
    }
}

// New cells are appended, so scrolling back leaves an order such as 4, 5, 3, which the next pass
// could not trim from its ends. Sibling slots are filled from 0 up, so that a later move does not
// shift those already set; in reverse, cells 3, 4, 5 get slots 2, 1, 0.
void TableView::SortLiveCells() {
    std::vector<Cell>& live = mCellsUsed->items;
    std::ranges::stable_sort(live, {}, [](const Cell& cell) { return cell->index; });
    const int count = static_cast<int>(live.size());
    if (forceOrder == ListOrder::Positive) {
        for (int k = 0; k < count; ++k) {
            live[k]->GetTransform().SetSiblingIndex(k);
        }
    } else if (forceOrder == ListOrder::Reverse) {
        for (int k = 0; k < count; ++k) {
            live[count - 1 - k]->GetTransform().SetSiblingIndex(k);
        }
    }
}

bool TableView::updateCellAtIndex(int index) {
    const int n = GetLaidOutCount();
    if (index < 0 || n == 0 || index > n) {
        return false;
    }
    // A cell already showing this index is put away first, so that the index is not live twice.
    if (const Cell shown = CellAtIndex(index)) {
        const PassCounter::Pass pass = passes.Current(*this);
        _moveCellOutOfSight(shown);
        if (pass.IsStale()) {
            return false;
        }
    }
    Cell cell;
    // Freed cells may have been destroyed meanwhile; empty handles are dropped until a usable one
    // turns up.
    while (!cell && !mCellsFreed.empty()) {
        cell = mCellsFreed.back();
        mCellsFreed.pop_back();
    }
    if (!cell) {
        cell = Instantiate(cellTemp, {cellTemp->GetTransform().GetParent()});
    }
    StopCellTweens(*cell);
    // Set before the cell is added, because `_addCellIfNecessary` reads it for the position and
    // for `mIndices`.
    cell->index = index;
    cell->SetVisible(true);
    cell->GetTransform().SetLocalPosition(Vector3::FromXY(OffsetFromIndex(index)));
    _addCellIfNecessary(cell);
    // Raised for reused cells as well as new ones, and last, so that a pass started by the
    // callback finds the cell placed and listed.
    cellCreateCall(GetHandle(), cell);
    return true;
}

void TableView::_addCellIfNecessary(const Cell& cell) {
    // True for a fresh clone, which starts beside the template; a reused cell already sits under
    // the content and keeps its pivot.
    if (cell->GetTransform().GetParent().Get() != content.Get()) {
        cell->GetTransform().SetParent(content, false);
        RectTransform& rect = *cell->_rectTransform;
        rect.SetPivot(IsHorizontal() ? Vector2(0, 0) : Vector2(0, 1));
        rect.SetAnchoredPosition(OffsetFromIndex(cell->index));
        cell->SetVisible(true);
    }
    mCellsUsed->items.push_back(cell);
    mIndices.push_back(cell->index);
}

// The cell is taken by value because callers pass `live.front()` or `live.back()`, and the erase
// below would change or remove the element that a reference stands for.
void TableView::_moveCellOutOfSight(Cell cell) {
    // Put away before the scripts hear of it, so that a pass that their callback starts does not
    // see it live and put it away again.
    mCellsFreed.push_back(cell);
    std::vector<Cell>& live = mCellsUsed->items;
    if (const auto found = std::ranges::find(live, cell); found != live.end()) {
        live.erase(found);
    }
    if (const auto found = std::ranges::find(mIndices, cell->index); found != mIndices.end()) {
        mIndices.erase(found);
    }
    // A slide or a fade that went on would show the cell again, or take it to its old place.
    StopCellTweens(*cell);
    cell->SetVisible(false);
    cellRemoveCall(GetHandle(), cell);
}

void TableView::ForgetLostCells() {
    std::vector<Cell>& live = mCellsUsed->items;
    if (std::erase_if(live, [](const Cell& cell) { return !cell; }) > 0) {
        // A lost cell can no longer tell its index, so the indices are rebuilt from the cells that
        // remain.
        mIndices.clear();
        for (const Cell& cell : live) {
            mIndices.push_back(cell->index);
        }
    }
    std::erase_if(mCellsFreed, [](const Cell& cell) { return !cell; });
}

void TableView::ReloadCell(int index) {
    if (const Cell cell = CellAtIndex(index); cell && cellCreateCall) {
        cellCreateCall(GetHandle(), cell);
    }
}

void TableView::ReloadAllCell() {
    // The copy keeps the loop valid while callbacks change the live list; each turn checks again
    // that the cell and the view still exist.
    for (const Cell& cell : std::vector<Cell>(mCellsUsed->items)) {
        if (cell && IsAlive()) {
            cellCreateCall(GetHandle(), cell);
        }
    }
}

void TableView::RefreshAllUsedCell() {
    for (const Cell& cell : std::vector<Cell>(mCellsUsed->items)) {
        if (cell && IsAlive()) {
            refreshCall(GetHandle(), cell);
        }
    }
}

TableView::Cell TableView::CellAtIndex(int idx) const {
    for (const Cell& cell : mCellsUsed->items) {
        if (cell && cell->index == idx) {
            return cell;
        }
    }
    return {};
}

// Takes a place in the live list, not a cell index: when the first live cell is 6, position 0
// returns cell 6.
TableView::Cell TableView::GetLiveCell(int position) const {
    const std::vector<Cell>& live = mCellsUsed->items;
    return position >= 0 && position < static_cast<int>(live.size()) ? live[position] : Cell();
}

int TableView::GetLastRowStart() const {
    const int count = GetLiveCount();
    if (count == 0) {
        return 0;
    }
    const int perRow = GetCellsPerRow();
    // Also a place among the live cells: seven of them at three a row make three rows, so the last
    // starts at 3 * (3 - 1) = 6.
    return perRow * ((count + perRow - 1) / perRow - 1);
}

// Tweens are killed by target, so the rectangle and the canvas group each need a call of their
// own.
void TableView::StopCellTweens(TableViewCell& cell) {
    if (cell._rectTransform) {
        Tweens::Kill(cell._rectTransform);
    }
    Tweens::Kill(Handle<CanvasGroup>(&cell.GetCanvasGroup()));
}

// Engine-driven entries

void TableView::Start() {
    ScrollRect::Start();
    // From here on scrolling drives the recycling; a reload calls the same handler directly.
    onValueChanged->AddListener({this, &TableView::OnScoreViewValueChanged});
}

void TableView::OnDisable() {
    // Disabling completes these, callbacks and all, and the view may live on to be enabled again;
    // what the view owns is only cancelled, without its callbacks, when the view ends.
    Tweens::KillAndClear(cellMoveTweener, true);
    ClearCellAnimTweeners();
    Tweens::KillAndClear(tweenerOut, true);
    Tweens::KillAndClear(scrollTweener, true);
    Tweens::KillAndClear(tweenerFade, true);
    ScrollRect::OnDisable();
}

void TableView::OnBeginDrag(const Ref<PointerEventData>& event) {
    if (interactable) {
        ScrollRect::OnBeginDrag(event);
    }
}

void TableView::OnDrag(const Ref<PointerEventData>& event) {
    if (interactable) {
        ScrollRect::OnDrag(event);
    }
}

void TableView::OnEndDrag(const Ref<PointerEventData>& event) {
    if (interactable) {
        ScrollRect::OnEndDrag(event);
        // Scripts hear of the end after the base class has handled it, and not while
        // `interactable` is off.
        endDragAction();
    }
}

} // namespace UIExpand
