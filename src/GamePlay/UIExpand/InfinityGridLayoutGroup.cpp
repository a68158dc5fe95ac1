/*
 * Shows a long list through a small pool of items that are moved to whichever grid slots meet the
 * scroll window. `SetAmount` sets up on first use through `Init`, sizes the content for the whole
 * list, frees the items, renders and moves to the wanted index. From then on scroll events reach
 * `Render`, which frees the items that left the window before it binds free ones to the slots that
 * came in. Callbacks may re-enter, so each entry begins a new pass and a render that has become
 * stale stops.
 */
#include "GamePlay/UIExpand/InfinityGridLayoutGroup.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Time.h"
#include "Engine/UI/Layout/SizeFitter.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

DEFINE_TYPE(InfinityGridLayoutGroup) {
    table.Callbacks<&InfinityGridLayoutGroup::updateChildrenCallback,
                    &InfinityGridLayoutGroup::updateOverCallback>();
}

namespace {

/// More items than a window ever needs: a cell far smaller than its window is a mistake, and is
/// not allowed to clone without bound.
constexpr std::int64_t maxPool = 4096;

/// Even names show even indices. A name that is not a number counts as its place in the pool.
int ParityOf(const std::string& name, int place) {
    long long number = 0;
    const char* const end = name.data() + name.size();
    // The whole name must be a number: "7" gives 1, while "7a", or a number too large to hold,
    // falls back to the place.
    if (const auto [at, error] = std::from_chars(name.data(), end, number);
        error == std::errc() && at == end) {
        return static_cast<int>(number & 1);
    }
    return place & 1;
}

} // namespace

// Slots and items

bool DynamicRect::Overlaps(const Rect& otherRect) const {
    // Strict comparison: a slot that merely touches the window's edge does not count as visible.
    return std::min(mRect.GetXMax(), otherRect.GetXMax()) - std::max(mRect.x, otherRect.x) > 0 &&
           std::min(mRect.GetYMax(), otherRect.GetYMax()) - std::max(mRect.y, otherRect.y) > 0;
}

std::string DynamicRect::ToString() const {
    return fmt::format("index:{0},x:{1},y:{2},w:{3},h:{4}", Index, mRect.x, mRect.y, mRect.width,
                       mRect.height);
}

void DynamicItem::SetDRect(std::optional<DynamicRect> rect) {
    // An item without a slot is inactive, and that is what marks it as free for `Render`.
    mDRect = rect;
    if (Item) {
        Item->GetSceneObject().SetActive(rect.has_value());
    }
}

DynamicRect InfinityGridLayoutGroup::GetSlot(int index) const {
    // With three columns, index 7 is row 2, column 1. For blocks of 110 by 60, cells of 100 by 50
    // and no padding or shift, that is x 110 and y -170. The y is the slot's lower edge, matching
    // the items' pivot of (0, 0).
    const int line = index / lineLength;
    const int across = index % lineLength;
    const int row = ByColumns() ? line : across;
    const int column = ByColumns() ? across : line;
    const float x = static_cast<float>(gridPadding.left) + static_cast<float>(column) * block.x;
    const float y = -(static_cast<float>(row) * block.y) - cellSize.y -
                    static_cast<float>(gridPadding.top) - alignShift;
    return {x, y, cellSize.x, cellSize.y, index};
}

std::int64_t InfinityGridLayoutGroup::CountLines(std::int64_t count) const {
    // Rounds up: 7 items at 3 a line take 3 lines. The 64-bit sum cannot overflow for an `int`
    // count.
    return count <= 0 ? 0 : (count + lineLength - 1) / lineLength;
}

// Setting up

bool InfinityGridLayoutGroup::Init() {
    const auto fail = [](std::string_view condition) {
        Log::Error("InfinityGridLayoutGroup initiate failed : {}", condition);
        return false;
    };
    // Apart from replacing a flexible constraint, nothing is changed until all checks have passed,
    // so the next `SetAmount` can try again after a failure.
    Transform& own = GetTransform();
    if (own.GetChildCount() == 0) {
        return fail("the object has no child");
    }
    const Handle<RectTransform> rect(RectTransform::Of(GetSceneObject()));
    const Handle<Transform> parent = own.GetParent();
    const Handle<RectTransform> parentRect(parent ? RectTransform::Of(parent->GetSceneObject())
                                                  : nullptr);
    if (!rect || !parentRect) {
        return fail("the object or its parent has no rectangle");
    }
    const Handle<ScrollRect> scroll = parent->GetComponent<ScrollRect>();
    if (!scroll) {
        return fail("the parent has no scroll view");
    }
    const Handle<GridLayout> grid = GetComponent<GridLayout>();
    if (!grid) {
        return fail("the object has no grid layout");
    }
    // Children already there join the pool and are placed through their rectangles, so each must
    // have one.
    for (int k = 0; k < own.GetChildCount(); ++k) {
        if (!RectTransform::Of(own.GetChild(k).GetSceneObject())) {
            return fail("a child has no rectangle");
        }
    }
    // A flexible grid has no fixed line length to compute slots from, so it becomes a single
    // column or row along the scroll direction, and setting up goes on.
    if (grid->GetConstraint() == GridConstraint::Flexible) {
        Log::Warning("InfinityGridLayoutGroup initiate failed : the grid's constraint is flexible");
        grid->SetConstraint(scroll->vertical ? GridConstraint::FixedColumnCount
                                             : GridConstraint::FixedRowCount);
        grid->SetConstraintCount(1);
    }
    const GridConstraint along = grid->GetConstraint();
    const int count = grid->GetConstraintCount();
    const Vector2 cell = grid->GetCellSize();
    const Vector2 blockSize = cell + grid->GetSpacing();
    if (count < 1) {
        return fail("the grid's constraint count is below 1");
    }
    // The block size is a divisor below and in `Render`; the negated form turns NaN away as well.
    if (!(blockSize.x > 0 && blockSize.y > 0)) {
        return fail("a block of the grid has no width or no height");
    }
    const Rect window = parentRect->GetRect();
    const bool byColumns = along == GridConstraint::FixedColumnCount;
    const double visible = std::ceil(byColumns ? window.height / static_cast<double>(blockSize.y)
                                               : window.width / static_cast<double>(blockSize.x));
    // Compared as `double`, so that an infinite or huge count is refused before it is cast to an
    // integer.
    if (!(visible >= 0 && (visible + 1) * count <= static_cast<double>(maxPool))) {
        return fail("the window holds more items than a pool may have");
    }
    // One line more than fits, because a scrolled window can cut a line at both ends. A window 400
    // high with blocks of 110 shows 4 lines, so three columns need 15 items; the next line makes
    // it 16, eight of each parity.
    std::int64_t pool = count * (static_cast<std::int64_t>(visible) + 1);
    pool += pool % 2;

    mRectTransform = rect;
    mRectParent = parentRect;
    mScrollRect = scroll;
    mGridLayout = grid;
    constraint = along;
    lineLength = count;
    cellSize = cell;
    block = blockSize;
    gridPadding = grid->GetPadding();

    // From now on the items are placed here.
    if (const Handle<SizeFitter> fitter = GetComponent<SizeFitter>()) {
        fitter->SetEnabled(false);
    }
    grid->SetEnabled(false);

    // Read before the pivot and anchors change below. It restates the top left corner relative to
    // the parent's: in a 400 by 600 window with a centred pivot, (-200, 300) becomes (0, 0).
    const Vector3 topLeft = rect->GetLocalCorners()[1] + rect->GetLocalPosition();
    const Vector2 parentPivot = parentRect->GetPivot();
    mRectPOS = Vector2(topLeft.x + window.width * parentPivot.x,
                       topLeft.y - window.height * (1 - parentPivot.y));
    mRectSize = rect->GetRect();
    rect->SetPivot({0, 1});
    rect->SetAnchors({0, 1}, {0, 1});
    mMaskSize = window;
    // Centres a row in the height below the top padding. A height of 300 with cells of 100 and no
    // padding gives 100.
    alignShift = grid->GetChildAlignment() == TextAnchor::MiddleLeft
                     ? (mRectSize.height - static_cast<float>(gridPadding.top) - cellSize.y) * 0.5f
                     : 0;

    const int children = own.GetChildCount();
    if (children < pool) {
        // Copies alternate between the first two children, so that even and odd items may look
        // different; an only child serves for both.
        const Handle<SceneObject> even(&own.GetChild(0).GetSceneObject());
        const Handle<SceneObject> odd(&own.GetChild(children > 1 ? 1 : 0).GetSceneObject());
        for (int k = children; k < pool; ++k) {
            const Handle<SceneObject>& original = k % 2 == 1 ? odd : even;
            const Handle<SceneObject> copy =
                Instantiate(original, {.parent = Handle<Transform>(&own), .keepWorldPose = true});
            copy->GetTransform().SetLocalScale(original->GetTransform().GetLocalScale());
            // The number as a name gives the copy the parity of its place.
            copy->SetName(std::to_string(k));
        }
    }
    mListItems.clear();
    for (int k = 0; k < pool; ++k) {
        SceneObject& child = own.GetChild(k).GetSceneObject();
        const Handle<RectTransform> item(RectTransform::Of(child));
        item->SetPivot({0, 0});
        mListItems.emplace_back(item, GetSlot(k), ParityOf(child.GetName(), k));
    }
    // Children beyond the pool are switched off and take no part in rendering.
    for (int k = own.GetChildCount() - 1; k >= pool; --k) {
        own.GetChild(k).GetSceneObject().SetActive(false);
    }
    _SetListRenderSize(static_cast<int>(pool));
    // `SetAmount` skips `Init` from here on, so the listener below is added once.
    mHasInited = true;
    scroll->onValueChanged->AddListener({this, &InfinityGridLayoutGroup::UpdateRender});
    return true;
}

void InfinityGridLayoutGroup::_SetListRenderSize(int count) {
    // Seven items in three columns with blocks 60 high make 3 lines, a height of 180. A negative
    // count makes none.
    const auto lines = static_cast<float>(CountLines(count));
    if (ByColumns()) {
        mRectTransform->SetSize(0, mRectSize.width);
        mRectTransform->SetSize(1, block.y * lines);
    } else {
        mRectTransform->SetSize(0, block.x * lines);
        mRectTransform->SetSize(1, mRectSize.height);
    }
    // The window in the content's coordinates, before any scrolling: y runs down from 0, so it
    // reaches from minus its height to 0.
    mRectMask = {0, -mMaskSize.height, mMaskSize.width, mMaskSize.height};
    if (mScrollRect) {
        const Rect size = mRectTransform->GetRect();
        if (ByColumns()) {
            // A list that fits its window does not scroll.
            mScrollRect->vertical = size.height > mMaskSize.height;
        } else {
            mScrollRect->horizontal = size.width > mMaskSize.width;
        }
    }
}

void InfinityGridLayoutGroup::UnbindAll() {
    for (DynamicItem& item : mListItems) {
        item.SetDRect(std::nullopt);
    }
}

// Scripts' entries

void InfinityGridLayoutGroup::SetAmount(int count, int init) {
    if (!mHasInited && !Init()) {
        return;
    }
    const PassCounter::Pass pass = passes.Begin(*this);
    // A move still running would pull the content away from the start position set below.
    m_Coroutine.Stop();
    if (mScrollRect) {
        if (!mScrollRect->content) {
            mScrollRect->content = mRectTransform;
        }
        mScrollRect->SetNormalizedPosition({0, 1});
    }
    mRectTransform->SetAnchoredPosition(mRectPOS);
    mAmount = count;
    mIND = init;
    _SetListRenderSize(count);
    // Frees every item, so that none keeps a slot of the former list.
    UnbindAll();
    Render();
    // A callback may have called `SetAmount` again; the move of that newer call must stand.
    if (!pass.IsStale()) {
        LocateRenderItemAtIndex(init, 0);
    }
}

void InfinityGridLayoutGroup::RefreshDataProvider() {
    if (mAmount < 0) {
        Log::Warning("data为空！");
    }
    if (!mHasInited) {
        return;
    }
    passes.Begin(*this);
    _SetListRenderSize(mAmount);
    // The items are only freed here; the next render binds them and calls back for them.
    UnbindAll();
}

void InfinityGridLayoutGroup::LocateRenderItemAtIndex(int index, float delay) {
    // Only a warning: the index is brought into range below.
    if (index < 0 || index >= mAmount) {
        Log::Warning("Locate Index Error {}", index);
    }
    if (!mHasInited) {
        return;
    }
    // The number of whole lines in the pool. With one item a line, a pool of 6 and 20 items, index
    // 19 is capped at 16; the outer `max` covers short lists and negative indices.
    const auto perLine = static_cast<std::int64_t>(mListItems.size()) / lineLength;
    const std::int64_t idx = std::max<std::int64_t>(
        0, std::min<std::int64_t>(index, std::int64_t{mAmount} + 2 - perLine));
    const Vector2 from = mRectTransform->GetAnchoredPosition();
    const auto line = static_cast<float>(idx / lineLength);
    const Vector2 target = ByColumns() ? Vector2(from.x, mRectPOS.y + block.y * line)
                                       : Vector2(mRectPOS.x - block.x * line, from.y);
    if (GetSceneObject().IsActiveInHierarchy()) {
        // One move at a time: the newer one takes over from where the content stands.
        m_Coroutine.Stop();
        m_Coroutine = StartRoutine(TweenMoveToPos(from, target, delay));
    }
}

Routine InfinityGridLayoutGroup::TweenMoveToPos(Vector2 from, Vector2 to, float delay) {
    float elapsed = 0;
    // Even a move without delay waits for the end of the frame.
    co_await WaitForEndOfFrame{};
    while (true) {
        elapsed += Time::GetDeltaTime();
        // A delay that is not a positive number arrives at once.
        if (!(delay > elapsed)) {
            mRectTransform->SetAnchoredPosition(to);
            co_return;
        }
        // Measured from the fixed start, so the speed is even: 0.1 of 0.5 seconds is a fifth of
        // the way.
        mRectTransform->SetAnchoredPosition(Vector2::Lerp(from, to, elapsed / delay));
        co_await WaitForEndOfFrame{};
    }
}

// The render

void InfinityGridLayoutGroup::UpdateRender(Vector2 /*position*/) {
    // A scroll event raised from inside a callback makes the outer render stale, so that the two
    // do not both bind items.
    passes.Begin(*this);
    Render();
}

void InfinityGridLayoutGroup::Render() {
    if (!mHasInited || mAmount < 0 || !mRectTransform) {
        return;
    }
    // Joins the pass its caller began instead of beginning one, so `SetAmount` can still tell
    // whether its own pass is current.
    const PassCounter::Pass pass = passes.Current(*this);
    const Vector2 position = mRectTransform->GetAnchoredPosition();
    if (ByColumns()) {
        // Content moved up by 150 under a window 400 high puts the window at -550 to -150.
        mRectMask.y = -mMaskSize.height - position.y;
    } else {
        mRectMask.x = -position.x;
    }
    for (DynamicItem& item : mListItems) {
        const std::optional<DynamicRect>& slot = item.GetDRect();
        if (item.Item && slot &&
            (!slot->Overlaps(mRectMask) || (slot->Index & 1) != item.GetParity())) {
            item.SetDRect(std::nullopt);
        }
    }

    // The lines that may meet the window, worked out rather than searched for; each slot of them
    // is then tested.
    const double top = gridPadding.top;
    const double left = gridPadding.left;
    double low = 0;
    double high = 0;
    if (ByColumns()) {
        // For that window, with blocks of 110, cells of 100 and no padding or shift, the range is
        // 0 to 5. The overlap test below then drops row 0, which ends above the window, and row 5,
        // which only touches its edge.
        low = std::floor(-(mRectMask.GetYMax() + cellSize.y + top + alignShift) / block.y);
        high = std::ceil(-(mRectMask.y + top + alignShift) / block.y);
    } else {
        low = std::floor((mRectMask.x - cellSize.x - left) / block.x);
        high = std::ceil((mRectMask.GetXMax() - left) / block.x);
    }
    const auto lines = static_cast<double>(CountLines(mAmount));
    // Leaves when the window lies wholly before or after the list, or a bound is NaN, which must
    // not be cast. An empty list may pass, but then `last` is -1 and the loop does not run.
    if (!(low < lines && high >= 0)) {
        return;
    }
    const auto first = static_cast<int>(std::max(low, 0.0));
    const auto last = static_cast<int>(std::min(high, lines - 1));
    int k = 0;
    for (int line = first; line <= last; ++line) {
        for (int across = 0; across < lineLength; ++across) {
            const std::int64_t at = std::int64_t{line} * lineLength + across;
            // The last line may be only partly filled.
            if (at >= mAmount) {
                break;
            }
            const auto index = static_cast<int>(at);
            const DynamicRect slot = GetSlot(index);
            if (!slot.Overlaps(mRectMask)) {
                continue;
            }
            DynamicItem* chosen = nullptr;
            // An item that already shows this index keeps it; otherwise the first free one of the
            // same parity is taken.
            for (DynamicItem& item : mListItems) {
                if (item.Item && item.GetDRect() && item.GetDRect()->Index == index) {
                    chosen = &item;
                    break;
                }
            }
            for (auto item = mListItems.begin(); !chosen && item != mListItems.end(); ++item) {
                if (item->Item && !item->GetDRect() && item->GetParity() == (index & 1)) {
                    chosen = &*item;
                }
            }
            // Happens when the names give too few items of one parity. The slot stays empty and
            // the others are still served.
            if (!chosen) {
                Log::Error("InfinityGridLayoutGroup UpdateRender {} {}", index, mListItems.size());
                continue;
            }
            chosen->SetDRect(slot);
            const Handle<RectTransform> item = chosen->Item;
            item->SetAnchoredPosition3D({slot.mRect.x, slot.mRect.y, 0});
            // Runs for each visible slot on each render, also for items bound earlier, so it has
            // to bear being repeated.
            if (updateChildrenCallback) {
                updateChildrenCallback(index, item);
                if (pass.IsStale()) {
                    return;
                }
                if (mIND >= 0 && mIND == index && updateOverCallback) {
                    // Cleared before the call, so a render started from inside the callback does
                    // not report the same index again.
                    mIND = -1;
                    updateOverCallback(item);
                    if (pass.IsStale()) {
                        return;
                    }
                }
            }
            // The callback may have destroyed the item, so the handle is tested again.
            if (item) {
                // Keeps the order of siblings equal to the order of slots, whichever items were
                // reused.
                item->SetSiblingIndex(k);
            }
            ++k;
        }
    }
}
