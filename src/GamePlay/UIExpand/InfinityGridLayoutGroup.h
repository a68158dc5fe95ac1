#pragma once

#include "Engine/Base/PassCounter.h"
#include "Engine/Math/Rect.h"
#include "Engine/Scene/Routine.h"
#include "Engine/UI/Layout/GridLayout.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"

#include <optional>
#include <string>
#include <vector>

/// One data slot of a recycling grid: the rectangle that a data index occupies in the content,
/// y growing upward, (x, y) its bottom-left corner.
struct DynamicRect {
    DynamicRect(float x, float y, float width, float height, int index)
        : mRect(x, y, width, height), Index(index) {}

    /// With a positive extent on both axes: edges that only touch do not overlap.
    bool Overlaps(const Rect& otherRect) const;
    bool Overlaps(const DynamicRect& otherRect) const { return Overlaps(otherRect.mRect); }
    std::string ToString() const;

    Rect mRect;
    int Index;
};

/// One pooled item and the slot it shows, if any. Binding a slot shows the item, unbinding hides
/// it.
class DynamicItem {
public:
    /// Leaves the object's activity alone.
    DynamicItem(Handle<RectTransform> item, std::optional<DynamicRect> rect, int parity)
        : Item(std::move(item)), mDRect(rect), parity(parity) {}

    const std::optional<DynamicRect>& GetDRect() const { return mDRect; }
    void SetDRect(std::optional<DynamicRect> rect);
    /// Of its name: it shows only data indices of the same parity.
    int GetParity() const { return parity; }

    Handle<RectTransform> Item;

private:
    std::optional<DynamicRect> mDRect;
    int parity;
};

/// Turns the content of a scroll view into a recycling grid: a small pool of items, enough for the
/// window and one more line, moves over the data slots in view, each item bound to one data index
/// at a time, and a script callback fills an item whenever it is bound. It sits on the content,
/// beside a grid layout (which gives the cell size, spacing, padding, constraint and alignment)
/// and a size fitter; the content's parent holds the scroll view, whose rectangle is the window.
///
/// The first `SetAmount` sets it up; from then on it renders whenever the scroll position
/// changes. Slots are worked out from their index, so a render costs the slots in view whatever
/// the amount. A component of the scene, on the main thread: callbacks may call `SetAmount` again,
/// destroy items or the grid, or raise; a render that finds the grid changed under it stops.
class InfinityGridLayoutGroup : public Component {
    DECLARE_TYPE(InfinityGridLayoutGroup, Component)

public:
    using UpdateChildrenCallbackDelegate =
        Callback<void(int, Handle<Transform>),
                 "InfinityGridLayoutGroup.UpdateChildrenCallbackDelegate">;
    using UpdateOverCallbackDelegate =
        Callback<void(Handle<Transform>), "InfinityGridLayoutGroup.UpdateOverCallbackDelegate">;

    /// Shows `count` data items from the top left, and brings `init` into view.
    void SetAmount(int count, int init);
    /// Lays the slots out again for the amount and hides every item until the next render.
    void RefreshDataProvider();
    /// Moves the content to the line of `index` over `delay` seconds; a move under way gives way.
    void LocateRenderItemAtIndex(int index, float delay);

    /// The slot of a data index.
    DynamicRect GetSlot(int index) const;
    const std::vector<DynamicItem>& GetItems() const { return mListItems; }
    bool HasInited() const { return mHasInited; }

    UpdateChildrenCallbackDelegate updateChildrenCallback;
    UpdateOverCallbackDelegate updateOverCallback;

private:
    bool Init();
    bool ByColumns() const { return constraint == GridConstraint::FixedColumnCount; }
    /// Along the scrolling axis: rows with fixed columns, columns with fixed rows.
    std::int64_t CountLines(std::int64_t count) const;
    void _SetListRenderSize(int count);
    void UnbindAll();
    /// At every change of the scroll position.
    void UpdateRender(Vector2 position);
    /// Within the pass under way.
    void Render();
    Routine TweenMoveToPos(Vector2 from, Vector2 to, float delay);

    Handle<RectTransform> mRectTransform;
    Handle<RectTransform> mRectParent;
    Vector2 mRectPOS;
    Handle<GridLayout> mGridLayout;
    Handle<ScrollRect> mScrollRect;
    Rect mRectSize;
    Rect mMaskSize;
    Rect mRectMask;
    std::vector<DynamicItem> mListItems;
    int mAmount = -1;
    int mIND = -1;
    bool mHasInited = false;
    Routine m_Coroutine;

    // The grid as it stood at the set-up.
    GridConstraint constraint = GridConstraint::FixedColumnCount;
    int lineLength = 1;
    Vector2 cellSize;
    Vector2 block;
    RectOffset gridPadding;
    float alignShift = 0;

    PassCounter passes;
};
