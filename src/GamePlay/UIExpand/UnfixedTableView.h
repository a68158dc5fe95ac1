#pragma once

#include "Engine/Base/PassCounter.h"
#include "Engine/UI/ScrollRect.h"
#include "GamePlay/UIExpand/TableViewCell.h"

#include <optional>
#include <vector>

namespace UIExpand {

/// A recycling vertical list whose rows have heights of their own, known only once the scripts
/// have filled each one: a chat, say. Only the cells that meet the visible band are live; the
/// others are parked far off screen, still active, and reused first in, first out. Items are
/// appended at the end and removed one at a time without a reload.
///
/// In `BottomToTop` (the default) the last item sits at the bottom and the content grows upward;
/// in `TopToBottom` the first item sits at the top. A cell's offset is the distance from the
/// content's leading edge (the bottom, or the top) to the cell's near edge.
///
/// A component of the scene, on the main thread. Callbacks may reload, append, remove, destroy
/// the view or its cells, or raise: a pass that finds the view changed under it stops, and a cell
/// whose filling raised is parked again, so live cells always carry distinct indices.
class UnfixedTableView : public ScrollRect {
    DECLARE_TYPE(UnfixedTableView, ScrollRect)

public:
    using Cell = Handle<TableViewCell>;
    using CellCall =
        Callback<void(Handle<UnfixedTableView>, Cell), "UIExpand.UnfixedTableView.CellCall">;

    enum class CreateSequence { TopToBottom = 0, BottomToTop = 1 };

    void ReloadData();
    void ReloadCell(int index);
    void RefreshCell(int index);
    void RefreshAllCell();
    /// Makes the view's own rectangle its viewport when it has none.
    Vector2 GetViewSize();
    /// The live cell with the highest index, or none.
    Cell GetBottomCell() const;
    /// True when a cell was placed for the new item, false when only the count grew.
    bool AddCellToEnd();
    void RemoveCell(int index);
    /// The first live cell in list order that shows `idx`, or none.
    Cell CellAtIndex(int idx) const;

    void Awake() override;
    void Start() override;

    /// Of each item, from 0: 0 stands for one not measured yet. Kept one per item when
    /// `saveHeight` is on.
    const std::vector<float>& GetSavedHeights() const { return savedHeight; }
    /// Live cells, in the order in which they were taken.
    const std::vector<Cell>& GetLiveCells() const { return mCellsUsed; }
    int GetParkedCount() const { return static_cast<int>(mCellsFreed.size() - freedHead); }

    Cell cellTemp;
    std::string cellAssetPath;
    int numOfCell = 1;
    int resizeIndex = -1;
    Vector2 cellsOffset;
    float padding = 5;
    float defaultSize = -1;
    float defaultViewPortSize = -1;
    bool saveHeight = false;
    bool matchCellsSize = false;
    bool forceAlignTop = false;
    Vector2 viewSize;
    CreateSequence createSequence = CreateSequence::BottomToTop;
    float viewStart = 0;
    float viewEnd = 0;
    CellCall cellCreateCall;
    CellCall cellRefreshCall;

private:
    /// Where a cell goes back in when the list has none live: the item whose near edge, or far
    /// edge when `fromFar`, stands at `edge`.
    struct Anchor {
        int index;
        float edge;
        bool fromFar;
    };

    Handle<UnfixedTableView> GetHandle() { return Handle<UnfixedTableView>(this); }
    bool IsBottomToTop() const { return createSequence == CreateSequence::BottomToTop; }
    RectTransform& GetContent() const { return *content; }
    float GetViewportHeight() const { return GetViewRect().GetRect().height; }
    float GetContentHeight() const { return GetContent().GetRect().height; }

    float OffsetOf(const TableViewCell& cell) const;
    /// At `offset` from the leading edge.
    void Place(TableViewCell& cell, float offset);
    void MoveAll(float by);
    void Park(TableViewCell& cell);
    /// Parks the cell and takes it out of the live list.
    void Release(const Cell& cell);
    /// Forgets cells that a script destroyed.
    void ForgetLostCells();
    Cell PopFreed();
    void ParkLiveCells();
    bool LoadTemplate();

    void _updateContentSize(float size);
    /// Null when nothing was taken, or when its callback changed the view or ended the cell.
    Cell updateCellAtIndex(int i);
    void RecordHeight(int i, const TableViewCell& cell);
    void _ReloadCells();
    void OnScoreViewValueChanged(Vector2 position);
    /// Within the pass under way.
    void ScrollUpdate();
    void UpdateView();
    /// With no cell live, takes one where the band is.
    void Refill();
    /// Takes the items from `from` on, `step` at a time, each placed at `end` from the leading
    /// edge and `end` moved past it, until the band is full; returns `size`, the content's height,
    /// grown to hold them.
    float FillAway(int from, int step, float end, float size);
    void CreateCellsTopToBottom();
    void CreateCellsBottomToTop();
    void RemoveOutOfViewportCells();
    /// Places an appended item's cell after `last`, the live cell that the end was found by.
    void AddCellTopToBottom(TableViewCell& cell, const Cell& last);
    void AddCellBottomToTop(TableViewCell& cell, const Cell& last);
    /// Live cells with the lowest and highest index.
    std::pair<Cell, Cell> GetEnds() const;

    Handle<RectTransform> _rt;
    std::vector<float> savedHeight;
    std::vector<Cell> mCellsUsed;
    /// First in, first out, from `freedHead` on: a ring that scrolling does not allocate for.
    std::vector<Cell> mCellsFreed;
    std::size_t freedHead = 0;
    std::optional<Anchor> anchor;
    /// What the content gave back for rows shorter than their records, since the pass took it.
    float shrinkage = 0;
    PassCounter passes;
};

ENUM_NAMES(UnfixedTableView::CreateSequence, TopToBottom, BottomToTop);

} // namespace UIExpand
