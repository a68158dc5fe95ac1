#include "GamePlay/UIExpand/TableView.h"

#include "Core.Runtime/Frame/Sched.h"
#include "Core.Runtime/Resources/ResourceHelper.h"
#include "Engine/Animation/Animation.h"
#include "Engine/Base/FieldTable.h"
#include "Engine/Base/ScopeExit.h"
#include "Engine/Math/Random.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransform.h"
#include "GamePlay/WorldMap/BezierPath.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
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
        .Field<&TableView::forceOrder>("forceOrder");
}

bool TableView::disableAllAnimatoin = false;

namespace {

/// More positions than any list shows, and few enough that a reload cannot exhaust the memory.
constexpr int maxCells = 1 << 24;

/// How many steps of `step` fit into `space`, at least one: a zero step does not divide by zero.
int CountAcross(float space, float step) {
    const float count = space / step;
    return count >= 2 ? static_cast<int>(std::min(count, static_cast<float>(maxCells))) : 1;
}

Vector3 ToVector3(Vector2 value) {
    return {value.x, value.y, 0};
}

} // namespace

// Data source, layout and recycling

void TableView::ReloadData(bool resetPos) {
    BeginChange();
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
        GetContent().SetAnchors({0, 0}, {0, 0});
        GetContent().SetPivot({0, 1});
        const unsigned change = changes;
        _updateCellPositions();
        if (HasChangedSince(change)) {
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
    if (animationCount != 0 && IsAlive()) {
        DoCellsAnimation();
        if (animationCount > 0) {
            --animationCount;
        }
    }
}

void TableView::ReleaseLiveCells() {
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
        numCellsPerRow = CountAcross(viewSize.y + padding.y, padding.y + cellSize.y);
        position.x += rootPadding.x;
    } else {
        numCellsPerRow = CountAcross(viewSize.x + padding.x, padding.x + cellSize.x);
        position.y += rootPadding.x;
    }
    cellSize = cellTemp->GetCellSize();
    const int perRow = numCellsPerRow;
    const float contentHeight = GetContent().GetRect().height;
    const auto advance = [&](Vector2 size) {
        across ? position.x += padding.x + size.x : position.y += padding.y + size.y;
    };

    std::vector<Vector2> positions;
    positions.reserve(static_cast<std::size_t>(n) + 1);
    const unsigned change = changes;
    int row = 0;
    for (int i = 0; i < n; ++i) {
        // The previous cell's size, which is why the first question is about -1.
        const Vector2 size = GetCellSize(i - 1);
        if (HasChangedSince(change)) {
            return;
        }
        if (const int r = i / perRow; r > row) {
            advance(size);
            row = r;
        }
        if (perRow >= 2) {
            const auto place = static_cast<float>(i % perRow);
            if (across) {
                position.y = cellsOffset.y + contentHeight - (padding.y + size.y) * (place + 1);
            } else {
                position.x = cellsOffset.x + (padding.x + size.x) * place;
            }
        }
        positions.push_back(position);
    }
    lastCellSize = GetCellSize(n - 1);
    if (HasChangedSince(change)) {
        return;
    }
    advance(lastCellSize);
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
        GetContent().SetSize(
            1, std::max(viewSize.y, last.y + lastCellSize.y + padding.y + rootPadding.y));
    }
}

int TableView::GetLaidOutCount() const {
    return mCellPositions.empty() ? 0 : static_cast<int>(mCellPositions.size()) - 1;
}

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

int TableView::IndexFromOffset(float offset) const {
    int hint = -1;
    return FindIndex(offset, hint);
}

int TableView::SearchAround(float offset, int& hint) const {
    // A scroll moves the window by a row or so: the cells about the last answer are tried first,
    // so that a step costs the same in a long list as in a short one.
    const int n = GetLaidOutCount();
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
    if (!IsHorizontal()) {
        offset = GetContent().GetRect().height - offset;
    }
    const int found = SearchAround(offset, hint);
    if (found == -1) {
        return -1;
    }
    const int index = std::max(0, found);
    return index > GetLaidOutCount() - 1 ? -1 : index;
}

Vector2 TableView::OffsetFromIndex(int index) const {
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

Vector2 TableView::GetCellSize(int i) {
    if (getCellSizeCall) {
        return getCellSizeCall(i, cellTemp);
    }
    return CellSize();
}

void TableView::OnScoreViewValueChanged(Vector2 /*asixMoved*/) {
    ForgetLostCells();
    if (mCellPositions.empty()) {
        return;
    }
    const unsigned change = BeginChange();
    const int n = GetLaidOutCount();
    const int perRow = GetCellsPerRow();
    const bool across = IsHorizontal();
    const Vector2 corner = GetContent().GetOffsetMin();
    const float windowStart = across ? -corner.x : viewSize.y - corner.y;
    const int maxIdx = std::max(n - 1, 0);

    int start = FindIndex(windowStart, startHint);
    start = start == -1 ? n - 1 : start - start % perRow;
    int end = FindIndex(across ? windowStart + viewSize.x : windowStart - viewSize.y, endHint);
    end = end == -1 ? n - 1 : end;
    end = static_cast<int>(std::min<std::int64_t>(std::int64_t{end} + extraAddCellNum, n - 1));

    const std::vector<Cell>& live = mCellsUsed->items;
    while (!live.empty() && live.front()->index < start) {
        _moveCellOutOfSight(live.front());
        if (HasChangedSince(change)) {
            return;
        }
    }
    while (!live.empty() && live.back()->index > end && live.back()->index <= maxIdx) {
        _moveCellOutOfSight(live.back());
        if (HasChangedSince(change)) {
            return;
        }
    }
    bool built = false;
    for (int i = start; i <= end; ++i) {
        if (std::find(mIndices.begin(), mIndices.end(), i) == mIndices.end()) {
            built = updateCellAtIndex(i) || built;
            if (HasChangedSince(change)) {
                return;
            }
        }
    }
    if (built) {
        ForgetLostCells();
        SortLiveCells();
    }
    if (cellUpdateCall) {
        for (const Cell& cell : std::vector<Cell>(live)) {
            cellUpdateCall(GetHandle(), cell);
            if (HasChangedSince(change)) {
                return;
            }
        }
    }
    if (isStartMove) {
        UpdateCellsStartAnimationPos();
    }
}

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
    if (const Cell shown = CellAtIndex(index)) {
        const unsigned change = changes;
        _moveCellOutOfSight(shown);
        if (HasChangedSince(change)) {
            return false;
        }
    }
    Cell cell;
    while (!cell && !mCellsFreed.empty()) {
        cell = mCellsFreed.back();
        mCellsFreed.pop_back();
    }
    if (!cell) {
        cell = Instantiate(cellTemp, {cellTemp->GetTransform().GetParent()});
    }
    StopCellTweens(*cell);
    cell->index = index;
    cell->SetVisible(true);
    cell->GetTransform().SetLocalPosition(ToVector3(OffsetFromIndex(index)));
    _addCellIfNecessary(cell);
    cellCreateCall(GetHandle(), cell);
    return true;
}

void TableView::_addCellIfNecessary(const Cell& cell) {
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
    return perRow * ((count + perRow - 1) / perRow - 1);
}

bool TableView::IsAlive() const {
    return static_cast<bool>(Handle<TableView>(const_cast<TableView*>(this)));
}

// Engine-driven entries

void TableView::Start() {
    ScrollRect::Start();
    onValueChanged->AddListener({this, &TableView::OnScoreViewValueChanged});
}

void TableView::OnDisable() {
    Tweens::KillAndClear(cellMoveTweener, true);
    ClearCellAnimTweeners();
    Tweens::KillAndClear(tweenerOut, true);
    Tweens::KillAndClear(scrollTweener, true);
    Tweens::KillAndClear(tweenerFade, true);
    ScrollRect::OnDisable();
}

void TableView::OnDestroy() {
    cellCreateCall = nullptr;
    cellUpdateCall = nullptr;
    cellRemoveCall = nullptr;
    refreshCall = nullptr;
    getCellSizeCall = nullptr;
    rollCellsCall = nullptr;
    moveCellCall = nullptr;
    _gachaCellAnimationStart = nullptr;
    _gachaCellAnimationFinished = nullptr;
    _gachaAnimationFinished = nullptr;
    for (const Ref<Tween>& tween : std::exchange(ownedTweens, {})) {
        tween->Kill();
    }
    for (auto& [position, call] : std::exchange(delayedTweenMap, {})) {
        call->Kill();
    }
    CancelFlights();
    ScrollRect::OnDestroy();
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
        endDragAction();
    }
}

// Jumps and scrolls

void TableView::SetPositionByIndex(int firstCellIndex, float offset) {
    if (firstCellIndex < 0 || firstCellIndex >= static_cast<int>(mCellPositions.size())) {
        return;
    }
    const Vector2 p = OffsetFromIndex(firstCellIndex);
    Vector2 position = GetContent().GetAnchoredPosition();
    if (IsHorizontal()) {
        // A cell's width further than the cell: the jump has always overshot, and screens allow
        // for it.
        position.x = offset - p.x - CellSize().x;
    } else {
        position.y = GetViewRect().GetRect().height - p.y + offset;
    }
    GetContent().SetAnchoredPosition(position);
    OnScoreViewValueChanged({});
}

void TableView::SetPositionByIndexWithAnimation(int firstCellIndex, float offset, float duration) {
    if (firstCellIndex < 0 || firstCellIndex >= static_cast<int>(mCellPositions.size())) {
        return;
    }
    const Vector2 p = OffsetFromIndex(firstCellIndex);
    scrollFromPoint = GetContent().GetAnchoredPosition();
    scrollToPoint = scrollFromPoint;
    if (IsHorizontal()) {
        scrollToPoint.x = offset - p.x - CellSize().x;
    } else {
        scrollToPoint.y = GetViewRect().GetRect().height - p.y + offset;
    }
    RunScrollTween(duration, -1);
}

void TableView::SetPositionInViewByIndexWithAnimation(int cellIndex, float offset, float duration) {
    if (cellIndex < 0 || cellIndex >= static_cast<int>(mCellPositions.size())) {
        return;
    }
    const Vector2 size = GetCellSize(cellIndex);
    if (!IsAlive() || cellIndex >= static_cast<int>(mCellPositions.size())) {
        return;
    }
    const Vector2 p = OffsetFromIndex(cellIndex);
    const Vector2 from = scrollFromPoint = GetContent().GetAnchoredPosition();
    Vector2 target = from;
    if (IsHorizontal()) {
        const float width = GetViewSize().x;
        if (width - from.x < p.x + size.x) {
            target.x = width - p.x - size.x + offset;
        } else if (p.x < -from.x) {
            target.x = offset - p.x;
        } else {
            return;
        }
    } else {
        target.y = size.y - p.y + offset;
        if (!(from.y < target.y)) {
            return;
        }
    }
    scrollToPoint = target;
    RunScrollTween(duration, cellIndex);
}

void TableView::SetPositionInViewByIndexWithAnimation(int cellIndex, float offset, float duration,
                                                      MoveCellCall cellCall) {
    rollCellsCall = MoveCellCall(this, [this, cellCall](int /*index*/) {
        const int first = GetLastRowStart();
        if (cellCall && first < GetLiveCount()) {
            cellCall(first);
        }
    });
    SetPositionInViewByIndexWithAnimation(cellIndex, offset, duration);
}

void TableView::RunScrollTween(float duration, int rolledIndex) {
    // The ends are read on every step, so that a later jump redirects a scroll under way.
    const TweenFloatCallback step(this, [this](float progress) {
        if (content) {
            content->SetAnchoredPosition(
                Vector2::LerpUnclamped(scrollFromPoint, scrollToPoint, progress));
            OnScoreViewValueChanged({});
        }
    });
    const TweenCallback complete(this, [this, rolledIndex] {
        if (content) {
            content->SetAnchoredPosition(scrollToPoint);
        }
        scrollTweener = nullptr;
        if (rolledIndex >= 0) {
            rollCellsCall(rolledIndex);
        }
    });
    scrollTweener = Own(Tweens::Value(0, 1, duration, step));
    scrollTweener->SetTarget(GetHandle())->OnComplete(complete);
}

bool TableView::IsCellFullInView(int cellIndex) {
    if (cellIndex < 0 || cellIndex >= static_cast<int>(mCellPositions.size())) {
        return false;
    }
    const Vector2 position = scrollFromPoint = GetContent().GetAnchoredPosition();
    const Vector2 p = scrollToPoint = OffsetFromIndex(cellIndex);
    const Vector2 size = GetCellSize(cellIndex);
    if (IsHorizontal()) {
        if (GetRectTransform().GetSizeDelta().x - position.x < p.x + size.x) {
            return false;
        }
        return p.x >= -position.x;
    }
    scrollToPoint = {position.x, size.y - p.y};
    return position.y >= size.y - p.y;
}

void TableView::SetOffsetWithAnimation(float offset, float duration) {
    scrollFromPoint = GetContent().GetAnchoredPosition();
    if (IsHorizontal()) {
        return;
    }
    scrollToPoint = {scrollFromPoint.x, scrollFromPoint.y + offset};
    const float height = GetContent().GetSizeDelta().y;
    if (scrollToPoint.y >= height) {
        scrollToPoint.y = height;
    }
    RunScrollTween(duration, -1);
}

void TableView::SetOffsetPercent(float i) {
    if (!content) {
        return;
    }
    const Vector2 size = content->GetSizeDelta();
    const Vector2 position = content->GetAnchoredPosition();
    content->SetAnchoredPosition(IsHorizontal() ? Vector2(size.x * i, position.y)
                                                : Vector2(position.x, size.y * i));
}

// Removal

void TableView::RemoveCell(int index) {
    // The positions bound it as well: a script may have raised the count without a reload.
    if (index < 0 || index >= numOfCell || index >= GetLaidOutCount()) {
        return;
    }
    const unsigned change = BeginChange();
    mCellPositions.pop_back();
    --numOfCell;
    const int count = GetLaidOutCount();

    // The removed cell is found before the others shift, or its neighbour would take its index.
    Cell removed;
    int largest = -1;
    for (const Cell& cell : mCellsUsed->items) {
        if (!cell) {
            continue;
        }
        const int a = cell->index;
        largest = std::max(largest, a);
        if (a == index && !removed) {
            removed = cell;
        } else if (a > index) {
            cell->index = a - 1;
            StopCellTweens(*cell);
            Own(Tweens::Property(cell->_rectTransform, &RectTransform::GetAnchoredPosition,
                                 &RectTransform::SetAnchoredPosition, OffsetFromIndex(a - 1),
                                 removeItemAnimTime));
        }
    }
    const bool refills = removed && largest < std::min(numOfCell, count);
    if (refills) {
        StopCellTweens(*removed);
        removed->index = largest;
    }
    // The live cells have new indices before any callback runs; a cell that the window now lacks
    // is built by the pass below.
    mIndices.clear();
    for (const Cell& cell : mCellsUsed->items) {
        if (cell) {
            mIndices.push_back(cell->index);
        }
    }
    if (refills) {
        removed->GetTransform().SetLocalPosition(ToVector3(OffsetFromIndex(largest + 1)));
        Own(Tweens::Property(removed->_rectTransform, &RectTransform::GetAnchoredPosition,
                             &RectTransform::SetAnchoredPosition, OffsetFromIndex(largest),
                             removeItemAnimTime));
        cellCreateCall(GetHandle(), removed);
    } else if (removed) {
        _moveCellOutOfSight(removed);
    }
    if (HasChangedSince(change)) {
        return;
    }
    _updateContentSize();
    OnScoreViewValueChanged({});
}

// Cell animations

void TableView::DoCellsAnimation() {
    if (disableAllAnimatoin || !enableAnimation) {
        return;
    }
    if (!aniName.empty()) {
        PlayAni();
        return;
    }
    const Vector2 view = GetViewRect().GetRect().GetSize();
    const Vector2 startOffset(animationOffset.x * view.x, animationOffset.y * view.y);
    ClearCellAnimTweeners();
    int col = 1;
    int row = 1;
    for (const Cell& cell : mCellsUsed->items) {
        if (!cell || cell->index >= static_cast<int>(mCellPositions.size())) {
            continue;
        }
        const Vector2 q = OffsetFromIndex(cell->index);
        RectTransform& rect = *cell->_rectTransform;
        rect.SetLocalScale(Vector3::One());
        rect.SetAnchoredPosition(q + startOffset);
        if (-q.y > 0.1f) {
            ++row;
            col = 1;
        } else {
            ++col;
        }
        const auto c = static_cast<float>(col);
        const auto r = static_cast<float>(row);
        const Ref<Tween> move =
            Own(Tweens::Property(cell->_rectTransform, &RectTransform::GetAnchoredPosition,
                                 &RectTransform::SetAnchoredPosition, q,
                                 animationColumnTime * c + animationRowTime * r));
        move->SetEase(ease, overshoot);
        cellAnimTweeners.push_back(move);
        move->OnComplete({this, [this, move = move.Get()] {
                              std::erase_if(cellAnimTweeners, [move](const Ref<Tween>& each) {
                                  return each.Get() == move;
                              });
                          }});
        if (const Handle<CanvasGroup> group = cell->GetComponent<CanvasGroup>()) {
            group->SetAlpha(startFadeValue);
            if (startFadeValue != 1) {
                const Ref<Tween> fade = Own(
                    Tweens::Property(group, &CanvasGroup::GetAlpha, &CanvasGroup::SetAlpha, 1.0f,
                                     animationColumnFadeTime * c + animationRowFadeTime * r));
                fade->SetEase(easeFade)->OnComplete({this, [this, fade = fade.Get()] {
                                                         if (tweenerFade.Get() == fade) {
                                                             tweenerFade = nullptr;
                                                         }
                                                     }});
                tweenerFade = fade;
            }
        }
    }
}

void TableView::ClearCellAnimTweeners() {
    for (const Ref<Tween>& tween : std::exchange(cellAnimTweeners, {})) {
        tween->Complete();
    }
}

void TableView::StopCellTweens(TableViewCell& cell) {
    if (cell._rectTransform) {
        Tweens::Kill(cell._rectTransform);
    }
    Tweens::Kill(Handle<CanvasGroup>(&cell.GetCanvasGroup()));
}

const Ref<Tween>& TableView::Own(const Ref<Tween>& tween) {
    if (ownedTweens.size() >= 64) {
        std::erase_if(ownedTweens, [](const Ref<Tween>& each) { return !each->IsActive(); });
    }
    ownedTweens.push_back(tween);
    return tween;
}

namespace {

/// The clip called `name` of the cell's own clip player, if it has one.
Animation* FindClip(const TableViewCell& cell, const std::string& name) {
    const Handle<Animation> animation = cell.GetComponent<Animation>();
    return animation && animation->GetState(name) ? animation.Get() : nullptr;
}

} // namespace

void TableView::PlayAni() {
    int col = 0;
    int row = 1;
    const std::vector<Cell>& live = mCellsUsed->items;
    for (int k = 0; k < static_cast<int>(live.size()); ++k) {
        const Cell& cell = live[k];
        if (!cell || !FindClip(*cell, aniName) ||
            cell->index >= static_cast<int>(mCellPositions.size())) {
            continue;
        }
        cell->SetVisible(false);
        const Vector2 q = OffsetFromIndex(cell->index);
        ++col;
        if (-q.y > 0.1f) {
            ++row;
            col = 1;
        }
        const float delay =
            startDelayTime + aniIntervalTime * static_cast<float>(row) * static_cast<float>(col);
        const TweenCallback start(this, [this, k] {
            delayedTweenMap.erase(k);
            const Cell shown = GetLiveCell(k);
            if (!shown || shown->index >= static_cast<int>(mCellPositions.size())) {
                return;
            }
            shown->SetVisible(true);
            shown->_rectTransform->SetAnchoredPosition(OffsetFromIndex(shown->index));
            if (Animation* const clip = FindClip(*shown, aniName)) {
                clip->Play(aniName);
            }
        });
        Ref<Tween>& slot = delayedTweenMap[k];
        if (slot) {
            slot->Kill();
        }
        slot = Tweens::DelayedCall(delay, start, true);
        slot->SetTarget(GetHandle());
    }
}

void TableView::ResetAni() {
    if (aniName.empty()) {
        return;
    }
    const std::vector<Cell>& live = mCellsUsed->items;
    for (auto cell = live.rbegin(); cell != live.rend(); ++cell) {
        if (Animation* const clip = *cell ? FindClip(**cell, aniName) : nullptr) {
            clip->Play(aniName);
            const Ref<AnimationState> state = clip->GetState(aniName);
            state->SetTime(state->GetLength());
            clip->Sample();
            clip->Stop(aniName);
        }
    }
}

Transform* TableView::GetFirstChild(const TableViewCell& cell) {
    const Transform& root = cell.GetTransform();
    return root.GetChildCount() > 0 ? &root.GetChild(0) : nullptr;
}

void TableView::DoCellsMoveInAnimation() {
    if (disableAllAnimatoin || !enableAnimation || GetLiveCount() == 0) {
        return;
    }
    anIndex = 0;
    for (const Cell& cell : mCellsUsed->items) {
        if (Transform* const child = cell ? GetFirstChild(*cell) : nullptr) {
            child->SetLocalScale({0, 0, 1});
        }
    }
    cellMove = GetLiveCell(0);
    _playCellAnimation();
}

void TableView::_playCellAnimation() {
    if (!cellMove) {
        return;
    }
    Transform* const child = GetFirstChild(*cellMove);
    if (!child) {
        // Nothing to pop: the chain goes on as if it had.
        AfterPop();
        return;
    }
    const Handle<Transform> target(child);
    const float seconds = animationRowTime;
    cellMoveTweener = Own(Tweens::Scale(target, {1.5f, 1.5f, 1}, seconds));
    cellMoveTweener->SetEase(ease)->OnComplete(
        {this, [this, target, seconds] {
             cellMoveTweener = nullptr;
             if (!target) {
                 AfterPop();
                 return;
             }
             tweenerOut = Own(Tweens::Scale(target, Vector3::One(), seconds));
             tweenerOut->SetEase(easeOut)->OnComplete({this, [this] {
                                                           tweenerOut = nullptr;
                                                           AfterPop();
                                                       }});
         }});
}

void TableView::AfterPop() {
    moveCellCall(GetHandle(), cellMove);
    cellMove = {};
    ++anIndex;
    if (anIndex < GetLiveCount()) {
        cellMove = GetLiveCell(anIndex);
        _playCellAnimation();
        return;
    }
    const Cell last = GetLiveCell(GetLiveCount() - 1);
    if (!last || last->index + 1 >= numOfCell) {
        return;
    }
    isStartMove = true;
    rollCellsCall = MoveCellCall(this, &TableView::DoCallAnimation);
    SetPositionInViewByIndexWithAnimation(last->index + 1, 30, 0.1f);
}

void TableView::UpdateCellsStartAnimationPos() {
    anIndex = GetLastRowStart();
    const std::vector<Cell>& live = mCellsUsed->items;
    for (int k = anIndex; k < static_cast<int>(live.size()); ++k) {
        if (Transform* const child = live[k] ? GetFirstChild(*live[k]) : nullptr) {
            child->SetLocalScale({0, 0, 1});
        }
    }
}

void TableView::DoCallAnimation(int /*index*/) {
    isStartMove = false;
    if (anIndex < GetLiveCount()) {
        cellMove = GetLiveCell(anIndex);
        _playCellAnimation();
    }
}

// The gacha roll

void TableView::PlayGachaAnimation(float delay, float baseDuration, Vector3 bornPos,
                                   Vector3 bornBound, CellCall gachaCellAnimationStart,
                                   CellCall gachaCellAnimationFinished,
                                   Action gachaAnimationFinished) {
    if (disableAllAnimatoin || !enableAnimation) {
        gachaAnimationFinished();
        return;
    }
    _isPlay = true;
    _delay = delay;
    _baseDuration = baseDuration;
    _bornPos = bornPos;
    _bornBound = bornBound;
    _gachaCellAnimationStart = std::move(gachaCellAnimationStart);
    _gachaCellAnimationFinished = std::move(gachaCellAnimationFinished);
    _gachaAnimationFinished = std::move(gachaAnimationFinished);

    const int first = std::max(_currentCellIndex, 0);
    for (int i = first; i < GetLiveCount(); ++i) {
        if (Transform* const child = GetLiveCell(i) ? GetFirstChild(*GetLiveCell(i)) : nullptr) {
            child->SetLocalScale(Vector3::Zero());
            if (const Handle<CanvasGroup> group = child->GetComponent<CanvasGroup>()) {
                group->SetAlpha(0);
            }
        }
    }
    for (int i = first; i < GetLiveCount(); ++i) {
        _gachaCellAnimationStart(GetHandle(), GetLiveCell(i));
        if (!IsAlive()) {
            return;
        }
        ScheduleFlight(i, _delay * static_cast<float>(i - first));
        if (_isStop) {
            break;
        }
    }
}

void TableView::ScheduleFlight(int position, float delay) {
    const Callback<void(int)> fly(this, [this, position](int timer) {
        std::erase(flightTimers, timer);
        const Cell cell = GetLiveCell(position);
        if (!cell) {
            return;
        }
        _currentCellIndex = position;
        PlayCellAnimation(position, cell);
    });
    flightTimers.push_back(Sched::Instance()->Schedule(delay, fly));
}

void TableView::CancelFlights() {
    if (Sched::IsCreated()) {
        for (const int timer : std::exchange(flightTimers, {})) {
            Sched::Instance()->RemoveTimer(timer);
        }
    }
}

void TableView::PlayCellAnimation(int position, const Cell& cell) {
    Transform* const child = GetFirstChild(*cell);
    const TweenCallback landed(this, [this, position, cell] {
        _gachaCellAnimationFinished(GetHandle(), cell);
        if (IsAlive() && position + 1 >= GetLiveCount()) {
            ScrollTableViewOrFinish();
        }
    });
    if (!child) {
        // Nothing flies in: the cell counts as landed.
        landed();
        return;
    }
    const Handle<Transform> target(child);
    GenerateBornPosAndPath(child->GetPosition());
    const Ref<Sequence> flight = Tweens::NewSequence();
    flight->Append(Tweens::Scale(target, Vector3::One(), _gachaDuration)->SetEase(Ease::Linear));
    flight->Join(Tweens::Path(target, _pathList->items, _gachaDuration, 10)->SetEase(Ease::InSine));
    if (const Handle<CanvasGroup> group = child->GetComponent<CanvasGroup>()) {
        flight->Join(Tweens::Property(group, &CanvasGroup::GetAlpha, &CanvasGroup::SetAlpha, 1.0f,
                                      _gachaDuration)
                         ->SetEase(Ease::InSine));
    }
    flight->OnComplete(landed);
    Own(flight);
}

void TableView::GenerateBornPosAndPath(Vector3 target) {
    Random& random = Random::Shared();
    const float rx = random.Range(-_bornBound.x / 2, _bornBound.x / 2);
    const float ry = random.Range(-_bornBound.y / 2, _bornBound.y / 2);
    _startPos = _bornPos + Vector3(rx, ry, 0) / 118;
    const Vector3 d = target - _startPos;
    _gachaDuration = _baseDuration * static_cast<float>(MIN_BAI_TIME);
    _keyPosList.clear();
    const int swings = MIN_BAI_TIME;
    if (swings >= 1) {
        const float stepX = d.x / static_cast<float>(swings + 1);
        const float stepY = d.y / static_cast<float>(swings + 1);
        float sign = 1;
        for (int k = 0; k < swings; ++k) {
            const auto t = static_cast<float>(random.Range(0, 100));
            const Vector3 base = _keyPosList.empty() ? _startPos : _keyPosList.back();
            _keyPosList.push_back(base + Vector3(stepX + sign * t / 200, stepY, 0));
            sign = -sign;
        }
    }
    _keyPosList.push_back(target);
    _pathList = BezierPath::GetBezierPath(_keyPosList, 2);
}

void TableView::ScrollTableViewOrFinish() {
    if (GetLiveCount() == 0) {
        return;
    }
    const Cell last = GetLiveCell(GetLiveCount() - 1);
    if (!last) {
        return;
    }
    if (last->index + 1 >= numOfCell) {
        // Cleared first, so that the finish action may start the next roll.
        const Action finished = _gachaAnimationFinished;
        ClearGachaAnimation();
        finished();
        return;
    }
    if (_isPlay && !_isStop) {
        _isStop = true;
    }
    isStartMove = true;
    rollCellsCall = MoveCellCall(this, [this](int /*index*/) {
        isStartMove = false;
        _currentCellIndex = GetLastRowStart();
        ResumeGachaAnimation(false);
    });
    SetPositionInViewByIndexWithAnimation(last->index + 1, 30, 0.1f);
}

void TableView::StopGachaAnimation() {
    if (_isPlay && !_isStop) {
        _isStop = true;
    }
}

void TableView::ResumeGachaAnimation(bool addIndex) {
    if (!_isPlay || !_isStop) {
        return;
    }
    _isStop = false;
    if (addIndex) {
        ++_currentCellIndex;
        if (_currentCellIndex >= GetLiveCount()) {
            ScrollTableViewOrFinish();
            return;
        }
    }
    PlayGachaAnimation(_delay, _baseDuration, _bornPos, _bornBound, _gachaCellAnimationStart,
                       _gachaCellAnimationFinished, _gachaAnimationFinished);
}

void TableView::ClearGachaAnimation() {
    _isPlay = false;
    _isStop = false;
    _delay = 0;
    _baseDuration = 0;
    _bornPos = {};
    _bornBound = {};
    _gachaCellAnimationStart = nullptr;
    _gachaCellAnimationFinished = nullptr;
    _gachaAnimationFinished = nullptr;
    _currentCellIndex = 0;
}

} // namespace UIExpand
