/*
 * Shows a list of rows of differing heights through a limited set of reused cells, top to bottom
 * or bottom to top. `ReloadData` parks the live cells, prepares template and content, and fills
 * the view from its starting end. After that a scroll change works out the visible band, takes
 * cells on either side of the live ones until it is covered, and parks those outside. Cells become
 * live in `updateCellAtIndex`, from the parked queue or as a fresh copy, and the create callback
 * runs there. Callbacks may re-enter the table, so a loop whose pass went stale leaves the layout
 * to the newer pass.
 */
#include "GamePlay/UIExpand/UnfixedTableView.h"

#include "Core.Runtime/Resources/ResourceHelper.h"
#include "Engine/Base/FieldTable.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/UI/RectTransform.h"

#include <algorithm>

namespace UIExpand {

DEFINE_TYPE(UnfixedTableView) {
    table.Field<&UnfixedTableView::cellTemp>("cellTemp")
        .Field<&UnfixedTableView::cellAssetPath>("cellAssetPath")
        .Field<&UnfixedTableView::numOfCell>("numOfCell")
        .Field<&UnfixedTableView::cellsOffset>("cellsOffset")
        .Field<&UnfixedTableView::padding>("padding")
        .Field<&UnfixedTableView::saveHeight>("saveHeight")
        .Field<&UnfixedTableView::matchCellsSize>("matchCellsSize")
        .Field<&UnfixedTableView::createSequence>("createSequence")
        .Callbacks<&UnfixedTableView::cellCreateCall, &UnfixedTableView::cellRefreshCall>();
}

namespace {

/// Where parked cells wait.
constexpr Vector2 parking{-10000, -10000};

/// More rows than any screen shows. A pass takes no cell beyond it, so that rows of no height
/// and no padding, which never fill the band, cannot make cells without end.
constexpr std::size_t maxLiveCells = 1024;

/// A record this small, or none, says that the item was not measured yet.
constexpr double unrecorded = 0.1;

RectTransform* RectOf(TableViewCell& cell) {
    if (!cell._rectTransform) {
        cell.InitRect();
    }
    return cell._rectTransform.Get();
}

} // namespace

// Engine moments

void UnfixedTableView::Awake() {
    ScrollRect::Awake();
    _rt = Handle<RectTransform>(RectTransform::Of(GetSceneObject()));
}

void UnfixedTableView::Start() {
    ScrollRect::Start();
    onValueChanged->AddListener({this, &UnfixedTableView::OnScoreViewValueChanged});
}

// Cells and their places

float UnfixedTableView::OffsetOf(const TableViewCell& cell) const {
    // An offset is the distance from the edge where the list starts, so the fills work with one
    // sign in both directions: top to bottom, an anchored y of -120 is an offset of 120.
    const float y = cell._rectTransform ? cell._rectTransform->GetAnchoredPosition().y : 0;
    return IsBottomToTop() ? y : -y;
}

void UnfixedTableView::Place(TableViewCell& cell, float offset) {
    if (RectTransform* const rect = RectOf(cell)) {
        rect->SetAnchoredPosition({cellsOffset.x, IsBottomToTop() ? offset : -offset});
    }
}

void UnfixedTableView::MoveAll(float by) {
    for (const Cell& cell : mCellsUsed) {
        if (cell) {
            cell->SetOffsetY(by);
        }
    }
}

void UnfixedTableView::Park(TableViewCell& cell) {
    if (RectTransform* const rect = RectOf(cell)) {
        rect->SetAnchoredPosition(parking);
    }
    // The queue's front is only an index, and taken slots pile up before it. They are dropped when
    // the vector would otherwise have to grow: with 8 slots full and 5 taken, the 3 waiting cells
    // move forward and the new one fits the same storage.
    if (freedHead > 0 && mCellsFreed.size() == mCellsFreed.capacity()) {
        mCellsFreed.erase(mCellsFreed.begin(),
                          mCellsFreed.begin() + static_cast<std::ptrdiff_t>(freedHead));
        freedHead = 0;
    }
    mCellsFreed.emplace_back(&cell);
}

// `cell` is read again after the erase, so it must be the caller's own handle, not a reference
// into `mCellsUsed`. A cell that is not live is left alone and so cannot be queued twice.
void UnfixedTableView::Release(const Cell& cell) {
    if (const auto found = std::ranges::find(mCellsUsed, cell); found != mCellsUsed.end()) {
        mCellsUsed.erase(found);
        Park(*cell);
    }
}

UnfixedTableView::Cell UnfixedTableView::PopFreed() {
    while (freedHead < mCellsFreed.size()) {
        Cell cell = std::move(mCellsFreed[freedHead++]);
        if (freedHead == mCellsFreed.size()) {
            mCellsFreed.clear();
            freedHead = 0;
        }
        // A script may have destroyed it, or taken it out of the content.
        if (cell && RectOf(*cell)) {
            return cell;
        }
    }
    return {};
}

// A destroyed cell leaves an empty handle in the list. Steps that dereference the entries without
// a test, such as `RemoveOutOfViewportCells`, rely on this having run.
void UnfixedTableView::ForgetLostCells() {
    std::erase_if(mCellsUsed, [](const Cell& cell) { return !cell; });
}

void UnfixedTableView::ParkLiveCells() {
    for (const Cell& cell : std::exchange(mCellsUsed, {})) {
        if (cell) {
            Park(*cell);
        }
    }
}

UnfixedTableView::Cell UnfixedTableView::CellAtIndex(int idx) const {
    for (const Cell& cell : mCellsUsed) {
        if (cell && cell->index == idx) {
            return cell;
        }
    }
    return {};
}

UnfixedTableView::Cell UnfixedTableView::GetBottomCell() const {
    return GetEnds().second;
}

// The live list is in the order in which cells were taken, and the fills add at both ends, so the
// ends must be searched for. Both handles are empty when nothing is live; the two `CreateCells`
// methods dereference them untested and need a live cell.
std::pair<UnfixedTableView::Cell, UnfixedTableView::Cell> UnfixedTableView::GetEnds() const {
    Cell first;
    Cell last;
    for (const Cell& cell : mCellsUsed) {
        if (!cell) {
            continue;
        }
        if (!first || cell->index < first->index) {
            first = cell;
        }
        if (!last || cell->index > last->index) {
            last = cell;
        }
    }
    return {first, last};
}

Vector2 UnfixedTableView::GetViewSize() {
    if (!viewport) {
        viewport = Handle<RectTransform>(&GetRectTransform());
    }
    return viewport->GetRect().GetSize();
}

// Content never gets shorter than the viewport: asked for 300 in a viewport of 500, it becomes
// 500.
void UnfixedTableView::_updateContentSize(float size) {
    GetContent().SetSize(horizontal ? 0 : 1, std::max(size, GetViewportHeight()));
}

// Taking a cell

UnfixedTableView::Cell UnfixedTableView::updateCellAtIndex(int i) {
    // An index equal to `numOfCell` is let through, because `AddCellToEnd` takes the new item's
    // cell before it raises the count.
    if (numOfCell < 0 || i < 0 || i > numOfCell) {
        return {};
    }
    if (Cell live = CellAtIndex(i)) {
        return live;
    }
    if (mCellsUsed.size() >= maxLiveCells) {
        return {};
    }
    Cell cell = PopFreed();
    if (!cell) {
        if (!cellTemp || !RectOf(*cellTemp)) {
            return {};
        }
        cell = Instantiate(cellTemp, {content});
        if (!cell || !RectOf(*cell)) {
            return {};
        }
    }
    RectTransform& rect = *cell->_rectTransform;
    if (rect.GetParent().Get() != content.Get()) {
        rect.SetParent(content, false);
    }
    const Vector2 corner = IsBottomToTop() ? Vector2(0, 0) : Vector2(0, 1);
    rect.SetAnchors(corner, corner);
    rect.SetPivot(corner);
    // Numbered and listed before the callback, so that a reload started inside it finds this cell
    // among the live ones and parks it.
    cell->index = i;
    mCellsUsed.push_back(cell);
    const PassCounter::Pass pass = passes.Current(*this);
    try {
        cellCreateCall(GetHandle(), cell);
    } catch (...) {
        // Not placed: it goes back to the queue, unless a pass of the callback's own owns it now.
        if (!pass.IsStale() && cell) {
            Release(cell);
        }
        throw;
    }
    if (pass.IsStale()) {
        return {};
    }
    if (!cell) {
        ForgetLostCells();
        return {};
    }
    RecordHeight(i, *cell);
    return cell;
}

void UnfixedTableView::RecordHeight(int i, const TableViewCell& cell) {
    if (!saveHeight) {
        return;
    }
    const auto at = static_cast<std::size_t>(i);
    if (at >= savedHeight.size()) {
        savedHeight.resize(at + 1, 0);
    }
    const double recorded = savedHeight[at];
    const float height = cell.GetHeight();
    if (recorded <= unrecorded) {
        savedHeight[at] = height;
    } else if (recorded - height > unrecorded) {
        // The content was grown for the taller record: it gives back the difference.
        const auto difference = static_cast<float>(recorded - height);
        _updateContentSize(GetContentHeight() - difference);
        // A record of 120 for a cell that now measures 90 takes 30 off the content and adds 30
        // here. The fills keep the content's size in a local read earlier, and subtract this from
        // it so as not to write the old length back.
        shrinkage += difference;
        savedHeight[at] = height;
    }
}

// Reloading and the fill

void UnfixedTableView::ReloadData() {
    // Makes a pass that is still running stale: when a cell callback asks for a reload, the outer
    // loop stops instead of placing cells that now belong to this one.
    passes.Begin(*this);
    // Measured once, while still negative: with `matchCellsSize` the fill resizes the view itself,
    // and a later measurement would take that result for the original size.
    if (defaultSize < 0) {
        defaultSize = GetRectTransform().GetRect().height;
        defaultViewPortSize = GetViewSize().y;
    }
    ForgetLostCells();
    ParkLiveCells();
    forceAlignTop = false;
    resizeIndex = -1;
    viewSize = GetViewSize();
    anchor.reset();
    if (!content) {
        return;
    }
    if (!cellAssetPath.empty() && (!cellTemp || !RectOf(*cellTemp))) {
        if (!LoadTemplate()) {
            return;
        }
    }
    if (!cellTemp || !RectOf(*cellTemp)) {
        return;
    }
    const Vector2 corner = IsBottomToTop() ? Vector2(0, 0) : Vector2(0, 1);
    for (RectTransform* rect : {cellTemp->_rectTransform.Get(), content.Get()}) {
        rect->SetAnchors(corner, corner);
        rect->SetPivot(corner);
    }
    GetContent().SetAnchoredPosition({0, 0});
    _updateContentSize(GetViewportHeight());
    _ReloadCells();
}

bool UnfixedTableView::LoadTemplate() {
    const Handle<SceneObject> object = ResourceHelper::GetInstance()->LoadGameObject(cellAssetPath);
    if (!object) {
        return false;
    }
    const Cell loaded = object->GetOrAddComponent<TableViewCell>();
    if (!RectOf(*loaded)) {
        Object::DestroyImmediate(object);
        return false;
    }
    cellTemp = loaded;
    // The template itself serves as the first cell.
    loaded->_rectTransform->SetParent(content, false);
    Park(*loaded);
    return true;
}

void UnfixedTableView::_ReloadCells() {
    const float height = viewSize.y;
    const float startSize = GetContentHeight();
    if (saveHeight) {
        savedHeight.resize(static_cast<std::size_t>(std::max(numOfCell, 0)), 0);
    }
    const PassCounter::Pass pass = passes.Current(*this);
    float total = 0;
    if (IsBottomToTop()) {
        for (int i = numOfCell - 1; height > 0 && i >= 0; --i) {
            const Cell cell = updateCellAtIndex(i);
            if (!cell) {
                break;
            }
            Place(*cell, total);
            total += cell->GetHeight() + padding;
            if (total >= height) {
                break;
            }
        }
        // A newer pass started by a callback has taken over the cells; the sizes computed here
        // would overwrite its layout.
        if (pass.IsStale()) {
            return;
        }
        if (const float viewport = GetViewportHeight(); total < viewport) {
            // With cells totalling 300 in a viewport of 500, everything rises by 200 to stand at
            // the top. `AddCellBottomToTop` reads the flag to hang new items below the lowest one.
            forceAlignTop = true;
            MoveAll(viewport - total);
        }
    } else {
        for (int i = 0; height > 0 && i < numOfCell && total < height; ++i) {
            const Cell cell = updateCellAtIndex(i);
            if (!cell) {
                break;
            }
            Place(*cell, total);
            total += cell->GetHeight() + padding;
        }
        if (pass.IsStale()) {
            return;
        }
    }
    if (total > startSize) {
        _updateContentSize(total);
    } else if (matchCellsSize) {
        // The margin around the viewport is kept: a view of 600 with a viewport of 560 and 300 of
        // cells becomes 340, while content and viewport become 300.
        GetRectTransform().SetSize(1, total + (defaultSize - defaultViewPortSize));
        GetContent().SetSize(1, total);
        GetViewRect().SetSize(1, total);
    }
}

// The scroll update

void UnfixedTableView::OnScoreViewValueChanged(Vector2 /*position*/) {
    if (content) {
        passes.Begin(*this);
        ScrollUpdate();
    }
}

void UnfixedTableView::ScrollUpdate() {
    const PassCounter::Pass pass = passes.Current(*this);
    // What earlier passes left is already in the content's size, which the fills read afresh;
    // subtracting it again would shorten the content twice.
    shrinkage = 0;
    UpdateView();
    ForgetLostCells();
    if (mCellsUsed.empty()) {
        if (numOfCell <= 0) {
            return;
        }
        Refill();
        if (pass.IsStale() || mCellsUsed.empty()) {
            return;
        }
    }
    IsBottomToTop() ? CreateCellsBottomToTop() : CreateCellsTopToBottom();
    if (pass.IsStale()) {
        return;
    }
    // Runs after the fill, so that the old cells can serve as its starting point even when all of
    // them have left the band.
    RemoveOutOfViewportCells();
}

void UnfixedTableView::UpdateView() {
    const float y = GetContent().GetAnchoredPosition().y;
    const float viewport = GetViewportHeight();
    const float contentHeight = GetContentHeight();
    viewStart = IsBottomToTop() ? -y : y;
    viewEnd = viewStart + viewport;
    // When the content is pulled past an end, the band still covers the rows shown at rest. With a
    // viewport of 500 and content of 1200, a start of -50 keeps its end at 500, not 450, and a
    // start of 800 is set back to 700.
    if (viewStart < 0) {
        viewEnd = std::min(viewport, contentHeight);
    }
    if (viewEnd > contentHeight) {
        viewStart = std::max(contentHeight - viewport, 0.0f);
    }
}

void UnfixedTableView::Refill() {
    // Where the last live cell went, or where the reload starts.
    Anchor from = anchor.value_or(Anchor{IsBottomToTop() ? numOfCell - 1 : 0, 0, false});
    anchor.reset();
    // The bounds are valid only because `ScrollUpdate` returns early for an empty list. The clamp
    // covers a count that changed after the anchor was set.
    from.index = std::clamp(from.index, 0, numOfCell - 1);
    if (const Cell cell = updateCellAtIndex(from.index)) {
        Place(*cell, from.fromFar ? from.edge - cell->GetHeight() : from.edge);
    }
}

// Stacks cells from `end` away from the list's starting edge until the band is covered, and
// returns the content size this needs. `step` is 1 top to bottom and -1 bottom to top, where
// earlier items stand further from that edge.
float UnfixedTableView::FillAway(int from, int step, float end, float size) {
    for (int i = from; step > 0 ? i < numOfCell : i >= 0; i += step) {
        const Cell cell = updateCellAtIndex(i);
        if (!cell) {
            break;
        }
        size -= std::exchange(shrinkage, 0.0f);
        Place(*cell, end);
        end += cell->GetHeight() + padding;
        if (end > size) {
            size = end + padding;
        }
        if (!(end < viewEnd)) {
            break;
        }
    }
    return size;
}

void UnfixedTableView::CreateCellsTopToBottom() {
    const auto [first, last] = GetEnds();
    float top = OffsetOf(*first);
    float lastEnd = OffsetOf(*last) + last->GetHeight() + padding;
    float size = GetContentHeight();
    const PassCounter::Pass pass = passes.Current(*this);
    // With the first live cell at 300, a band that starts at 150, and cells of 80 with a padding
    // of 10, two cells are added, at 210 and 120.
    if (viewStart < top) {
        for (int i = first->index - 1; i >= 0; --i) {
            const Cell cell = updateCellAtIndex(i);
            if (!cell) {
                break;
            }
            size -= std::exchange(shrinkage, 0.0f);
            top -= cell->GetHeight() + padding;
            Place(*cell, top);
            if (!(i > 0 && top > viewStart)) {
                break;
            }
        }
    }
    if (pass.IsStale()) {
        return;
    }
    if (lastEnd < viewEnd) {
        size = FillAway(last->index + 1, 1, lastEnd, size);
    }
    if (!pass.IsStale()) {
        _updateContentSize(size);
    }
}

void UnfixedTableView::CreateCellsBottomToTop() {
    const auto [first, last] = GetEnds();
    float bottom = OffsetOf(*last);
    float topEnd = OffsetOf(*first) + first->GetHeight() + padding;
    float size = GetContentHeight();
    const PassCounter::Pass pass = passes.Current(*this);
    if (bottom > viewStart) {
        for (int i = last->index + 1; i < numOfCell; ++i) {
            const Cell cell = updateCellAtIndex(i);
            if (!cell) {
                break;
            }
            size -= std::exchange(shrinkage, 0.0f);
            const float step = cell->GetHeight() + padding;
            float y = bottom - step;
            Place(*cell, y);
            if (i == resizeIndex) {
                // An item appended out of view: everything makes room for it, and the content
                // moves the other way, so that nothing moves on screen.
                MoveAll(step);
                topEnd += step;
                const Vector2 position = GetContent().GetAnchoredPosition();
                GetContent().SetAnchoredPosition({position.x, position.y - step});
                // After the move the new cell stands where the lowest one stood: with `bottom` at
                // 0 and a step of 90 it was placed at -90 and lifted to 0.
                y = bottom;
                resizeIndex = resizeIndex + 1 >= numOfCell ? -1 : resizeIndex + 1;
            }
            bottom = y;
            if (!(bottom > viewStart)) {
                break;
            }
        }
    }
    if (pass.IsStale()) {
        return;
    }
    if (topEnd < viewEnd) {
        size = FillAway(first->index - 1, -1, topEnd, size);
    }
    if (!pass.IsStale()) {
        _updateContentSize(size);
    }
}

void UnfixedTableView::RemoveOutOfViewportCells() {
    ForgetLostCells();
    const std::size_t count = mCellsUsed.size();
    if (count < 2) {
        return;
    }
    const auto outside = [this](const TableViewCell& cell) {
        const float nearEdge = OffsetOf(cell);
        const float farEdge = nearEdge + cell.GetHeight();
        // Cells that just touch the band stay: one that ends at 100 is kept when the band starts
        // at 100.
        return farEdge < viewStart || nearEdge > viewEnd;
    };
    const auto inBand =
        std::ranges::count_if(mCellsUsed, [&](const Cell& cell) { return !outside(*cell); });
    // With every cell outside, the last one taken stays, so that the next update has a start.
    const Cell kept = inBand == 0 ? mCellsUsed.back() : Cell();
    std::erase_if(mCellsUsed, [&](const Cell& cell) {
        if (cell == kept || !outside(*cell)) {
            return false;
        }
        Park(*cell);
        return true;
    });
}

// Appending

bool UnfixedTableView::AddCellToEnd() {
    if (!content) {
        return false;
    }
    passes.Begin(*this);
    ForgetLostCells();
    // Top to bottom the item before the new one must be live, bottom to top the lowest live
    // cell must be the last item: otherwise the end is out of view, and only the count grows.
    const bool bottomUp = IsBottomToTop();
    const Cell last = bottomUp ? GetBottomCell() : CellAtIndex(numOfCell - 1);
    const bool endInView =
        bottomUp ? !last || last->index + 1 == numOfCell : last || numOfCell <= 0;
    Cell cell;
    if (endInView) {
        cell = updateCellAtIndex(numOfCell);
    } else if (resizeIndex < 0) {
        // Only the first such item is remembered; `CreateCellsBottomToTop` moves the mark on to
        // the later ones.
        resizeIndex = numOfCell;
    }
    ++numOfCell;
    if (saveHeight) {
        savedHeight.resize(static_cast<std::size_t>(std::max(numOfCell, 0)), 0);
    }
    if (!cell) {
        return false;
    }
    bottomUp ? AddCellBottomToTop(*cell, last) : AddCellTopToBottom(*cell, last);
    return true;
}

void UnfixedTableView::AddCellTopToBottom(TableViewCell& cell, const Cell& prev) {
    // Works on the anchored y itself, which falls as the list grows: under a cell at -310 with a
    // height of 80 and a padding of 10, the new one goes to -400, and the content needs 480.
    const float y = prev && RectOf(*prev) ? prev->_rectTransform->GetAnchoredPosition().y -
                                                prev->GetHeight() - padding
                                          : -padding;
    cell._rectTransform->SetAnchoredPosition({cellsOffset.x, y});
    _updateContentSize(cell.GetHeight() - y);
    const Vector2 position = GetContent().GetAnchoredPosition();
    GetContent().SetAnchoredPosition({position.x, GetContentHeight() - GetViewportHeight()});
}

void UnfixedTableView::AddCellBottomToTop(TableViewCell& cell, const Cell& bottom) {
    const float viewport = GetViewportHeight();
    const float height = cell.GetHeight();
    if (forceAlignTop) {
        const float y = bottom && RectOf(*bottom)
                            ? bottom->_rectTransform->GetAnchoredPosition().y - height - padding
                            : viewport - cellsOffset.y - height;
        Place(cell, y);
        // The new item has passed the bottom edge. With the lowest cell at 60, a height of 80, a
        // padding of 10 and no vertical offset, `y` is -30: the content grows to 30 more than the
        // viewport, and all cells rise by 30.
        if (const float over = y - cellsOffset.y; over < 0) {
            forceAlignTop = false;
            _updateContentSize(viewport - over);
            MoveAll(-over);
        }
    } else {
        const float step = height + padding;
        _updateContentSize(viewport + step);
        // Enters one step below the edge and then rises with the others, which frees just its
        // height and the padding beneath them.
        Place(cell, -step);
        MoveAll(step);
        GetContent().SetAnchoredPosition({GetContent().GetAnchoredPosition().x, 0});
        UpdateView();
        RemoveOutOfViewportCells();
    }
}

// Reloading, refreshing and removing one

void UnfixedTableView::ReloadCell(int index) {
    const Cell cell = CellAtIndex(index);
    if (!cell) {
        return;
    }
    const PassCounter::Pass pass = passes.Begin(*this);
    const float before = cell->GetHeight();
    cellCreateCall(GetHandle(), cell);
    if (pass.IsStale() || !cell) {
        return;
    }
    const float change = cell->GetHeight() - before;
    // Only cells further from the starting edge move: the earlier items bottom to top, the later
    // ones top to bottom. A cell that grew from 80 to 110 pushes them 30 away from that edge.
    for (const Cell& other : mCellsUsed) {
        if (!other) {
            continue;
        }
        if (IsBottomToTop() && other->index < index) {
            other->SetOffsetY(change);
        } else if (!IsBottomToTop() && other->index > index) {
            other->SetOffsetY(-change);
        }
    }
    ScrollUpdate();
    if (!pass.IsStale()) {
        _updateContentSize(GetContentHeight() + change);
    }
}

void UnfixedTableView::RefreshCell(int index) {
    if (const Cell cell = CellAtIndex(index)) {
        passes.Begin(*this);
        cellRefreshCall(GetHandle(), cell);
    }
}

void UnfixedTableView::RefreshAllCell() {
    if (!cellRefreshCall) {
        return;
    }
    const PassCounter::Pass pass = passes.Begin(*this);
    // Goes by index and with a copied handle, because a callback may change the live list, which
    // could invalidate an iterator.
    for (std::size_t k = 0; k < mCellsUsed.size(); ++k) {
        if (const Cell cell = mCellsUsed[k]) {
            cellRefreshCall(GetHandle(), cell);
            if (pass.IsStale()) {
                return;
            }
        }
    }
}

void UnfixedTableView::RemoveCell(int index) {
    if (index < 0 || index >= numOfCell || !content) {
        return;
    }
    passes.Begin(*this);
    ForgetLostCells();
    --numOfCell;
    // The first item appended out of view keeps its place in the list: it is still the one to
    // make room for, and none is left once the last item went.
    if (resizeIndex > index) {
        --resizeIndex;
    }
    if (resizeIndex >= numOfCell) {
        resizeIndex = -1;
    }
    float gap = 0;
    std::optional<std::pair<float, float>> lastLive;
    if (const Cell cell = CellAtIndex(index)) {
        gap = cell->GetHeight() + padding;
        // Without a live cell there is no position left to fill from, so its place is noted before
        // `Release` moves it away.
        if (mCellsUsed.size() == 1) {
            lastLive.emplace(OffsetOf(*cell), cell->GetHeight());
        }
        Release(cell);
    }
    if (saveHeight) {
        const auto at = static_cast<std::size_t>(index);
        gap = (at < savedHeight.size() ? savedHeight[at] : 0) + padding;
        if (at < savedHeight.size()) {
            savedHeight.erase(savedHeight.begin() + static_cast<std::ptrdiff_t>(at));
        }
        savedHeight.resize(static_cast<std::size_t>(numOfCell), 0);
    }
    if (lastLive && numOfCell > 0) {
        // The neighbour that now stands where the removed cell did brings the band back.
        const auto [offset, height] = *lastLive;
        // At an offset of 200, with a height of 80, a padding of 10 and a gap of 90, the neighbour
        // starts at 200. A record of 100 makes the gap 110 and the edge 180, in step with the
        // content, which shrinks by the gap.
        const float nearEdge = offset + height + padding - gap;
        const int before = index - 1;
        if (IsBottomToTop()) {
            // With no item beyond the removed one, its neighbour on the starting side takes over.
            // That one ends a padding before the removed cell, so its far edge is given and
            // `Refill` subtracts its height.
            anchor =
                before >= 0 ? Anchor{before, nearEdge, false} : Anchor{0, offset - padding, true};
        } else {
            anchor = index < numOfCell ? Anchor{index, nearEdge, false}
                                       : Anchor{before, offset - padding, true};
        }
    }
    if (gap <= 0) {
        return;
    }
    for (const Cell& cell : mCellsUsed) {
        if (IsBottomToTop()) {
            if (cell->index > index) {
                --cell->index;
            }
            // A cell renumbered just above is now at `index` or beyond, so it fails this test and
            // keeps its place.
            if (cell->index < index) {
                cell->SetOffsetY(-gap);
            }
        } else if (cell->index > index) {
            --cell->index;
            cell->SetOffsetY(gap);
        }
    }
    // Shortened before the update, so that the band is worked out against the new length.
    _updateContentSize(GetContentHeight() - gap);
    ScrollUpdate();
}

} // namespace UIExpand
