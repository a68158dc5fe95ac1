#pragma once

#include "Engine/Base/Collections.h"
#include "Engine/Base/PassCounter.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/ScrollRect.h"
#include "GamePlay/UIExpand/TableViewCell.h"

#include <map>
#include <optional>

namespace UIExpand {

/// The drawing order that a scroll pass gives the live cells when it has added one.
enum class ListOrder { None = 1, Positive = 2, Reverse = 3 };
ENUM_NAMES(ListOrder, None, Positive, Reverse);

/// A recycling list. Scripts say how many cells there are, which template to copy and, if they
/// wish, how large each cell is; the view lays every position out once per reload, keeps live only
/// the cells that meet the window, hides and reuses those that leave it, and asks the scripts to
/// fill each cell that takes an index. It also jumps and scrolls to cells, removes one with a
/// slide, and animates its cells in three ways and with the gacha roll.
///
/// A component of the scene, on the main thread. Callbacks may reload, remove, scroll or destroy
/// the view: a pass that finds the view changed under it stops, since the change made its own.
/// Every tween, delayed call and flight it starts is its own (`Component::Own`), and ends with it.
class TableView : public ScrollRect {
    DECLARE_TYPE(TableView, ScrollRect)

public:
    using Cell = Handle<TableViewCell>;
    using CellCall = Callback<void(Handle<TableView>, Cell), "UIExpand.TableView.CellCall">;
    using SizeCall = Callback<Vector2(int, Cell), "UIExpand.TableView.SizeCall">;
    using MoveCellCall = Callback<void(int), "UIExpand.TableView.MoveCellCall">;

    // Data source, layout and recycling.

    /// Reloads and puts the first cell at the start of the view.
    void ReloadData() { ReloadData(true); }
    /// Lays every position out again and rebuilds the live cells; `resetPos` puts the content at
    /// its start, at rest. Throws when the template cannot be loaded, after the live cells were
    /// released.
    void ReloadData(bool resetPos);
    void ReloadCell(int index);
    void ReloadAllCell();
    void RefreshAllUsedCell();
    /// The first live cell that shows `idx`, or none.
    Cell CellAtIndex(int idx) const;
    /// The live list itself, which changes as the view scrolls.
    const Ref<List<Cell>>& GetAllUsedCells() const { return mCellsUsed; }
    /// -1 when the offset lies past the last cell.
    int IndexFromOffset(float offset) const;
    /// The anchored position of a cell; the end marker counts. Throws outside the positions.
    Vector2 OffsetFromIndex(int index) const;
    Vector2 GetViewSize() const;
    /// The template's size, or (0, 0) without one.
    Vector2 CellSize() const;

    // Jumps, removal and cell animations.

    void SetPositionByIndex(int firstCellIndex = 0, float offset = 0);
    void SetPositionByIndexWithAnimation(int firstCellIndex = 0, float offset = 0,
                                         float duration = 1);
    void SetPositionInViewByIndexWithAnimation(int cellIndex = 0, float offset = 0,
                                               float duration = 1);
    /// Calls `cellCall` with the live position of the first cell of the last live row when the
    /// scroll ends. That callback stays in `rollCellsCall`.
    void SetPositionInViewByIndexWithAnimation(int cellIndex, float offset, float duration,
                                               MoveCellCall cellCall);
    bool IsCellFullInView(int cellIndex = 0);
    void SetOffsetWithAnimation(float offset = 0, float duration = 1);
    void SetOffsetPercent(float i);
    void RemoveCell(int index);
    void DoCellsAnimation();
    void DoCellsMoveInAnimation();
    void _playCellAnimation();
    void UpdateCellsStartAnimationPos();
    void DoCallAnimation(int index);

    // The gacha roll.

    void PlayGachaAnimation(float delay, float baseDuration, Vector3 bornPos, Vector3 bornBound,
                            CellCall gachaCellAnimationStart, CellCall gachaCellAnimationFinished,
                            Action gachaAnimationFinished);
    void StopGachaAnimation();
    void ResumeGachaAnimation(bool addIndex = true);

    // Engine-driven entries.

    void Start() override;
    void OnDisable() override;
    void OnBeginDrag(const Ref<PointerEventData>& event) override;
    void OnDrag(const Ref<PointerEventData>& event) override;
    void OnEndDrag(const Ref<PointerEventData>& event) override;

    /// Switches every animation of every table view off.
    static bool disableAllAnimatoin;

    bool interactable = true;
    Cell cellTemp;
    int numCellsPerRow = 1;
    /// Empty skips the template and the layout on a reload; none loads nothing either, but does
    /// not skip.
    std::optional<std::string> cellAssetPath;
    int numOfCell = 1;
    std::vector<Vector2> mCellPositions;
    Vector2 cellsOffset;
    Vector2 padding{5, 5};
    Vector2 rootPadding;
    Ref<List<Cell>> mCellsUsed = MakeRef<List<Cell>>();
    /// Last in, first out.
    std::vector<Cell> mCellsFreed;
    std::vector<int> mIndices;
    Vector2 viewSize;
    Vector2 cellSize;
    Vector2 lastCellSize;
    CellCall cellCreateCall;
    CellCall cellUpdateCall;
    CellCall cellRemoveCall;
    CellCall refreshCall;
    /// Kept for the scripts; never called.
    CellCall moveCall;
    SizeCall getCellSizeCall;
    MoveCellCall rollCellsCall;
    CellCall moveCellCall;
    Action endDragAction;
    /// Only while a reload runs its own scroll pass.
    bool reloading = false;

    bool enableAnimation = true;
    float animationColumnTime = 0.1f;
    float animationRowTime = 0.1f;
    Vector2 animationOffset{1, 0};
    Ref<Tween> cellMoveTweener;
    std::vector<Ref<Tween>> cellAnimTweeners;
    Ref<Tween> tweenerOut;
    Ref<Tween> scrollTweener;
    int animationCount = 0;
    Ease ease = Ease::InSine;
    Ease easeOut = Ease::OutSine;
    float removeItemAnimTime = 0.2f;
    /// Kept for the scripts; never read.
    float rollTime = 1;
    Vector2 scrollFromPoint;
    Vector2 scrollToPoint;
    int anIndex = 0;
    Cell cellMove;
    bool isStartMove = false;
    Ref<Tween> tweenerFade;
    float startFadeValue = 1;
    float overshoot = 1.70158f;
    Ease easeFade = Ease::InSine;
    float animationColumnFadeTime = 0.1f;
    float animationRowFadeTime = 0.1f;
    std::string aniName;
    float aniIntervalTime = 0.1f;
    float startDelayTime = 0;
    int extraAddCellNum = 0;
    ListOrder forceOrder = ListOrder::None;
    std::map<int, Ref<Tween>> delayedTweenMap;

private:
    /// The cells that the positions were laid out for, which a script may have changed since.
    int GetLaidOutCount() const;
    int GetCellsPerRow() const { return numCellsPerRow > 0 ? numCellsPerRow : 1; }
    bool IsHorizontal() const { return horizontal; }
    RectTransform& GetContent() const { return *content; }
    Handle<TableView> GetHandle() { return Handle<TableView>(this); }
    int GetLiveCount() const { return mCellsUsed->GetCount(); }
    /// The live cell at a live position, or none.
    Cell GetLiveCell(int position) const;
    /// Of the first cell of the last live row.
    int GetLastRowStart() const;
    /// Forgets cells that a script destroyed or put into the live list.
    void ForgetLostCells();

    void ReleaseLiveCells();
    void LoadTemplate();
    void _updateCellPositions();
    void _updateContentSize();
    void OnScoreViewValueChanged(Vector2 asixMoved);
    int __indexFromOffset(float offset) const;
    /// Where a laid-out position lies along the scrolling axis.
    float PositionAlong(int index) const;
    /// `IndexFromOffset`, trying the cells about `hint` before the binary search.
    int FindIndex(float offset, int& hint) const;
    int SearchAround(float offset, int& hint) const;
    bool updateCellAtIndex(int index);
    void _addCellIfNecessary(const Cell& cell);
    void _moveCellOutOfSight(Cell cell);
    Vector2 GetCellSize(int i);
    void SortLiveCells();

    void RunScrollTween(float duration, int rolledIndex);
    void ResetAni();
    void PlayAni();
    void ClearCellAnimTweeners();
    static void StopCellTweens(TableViewCell& cell);
    static Transform* GetFirstChild(const TableViewCell& cell);
    void AfterPop();

    void ClearGachaAnimation();
    void ScrollTableViewOrFinish();
    void GenerateBornPosAndPath(Vector3 target);
    void PlayCellAnimation(int position, const Cell& cell);
    void ScheduleFlight(int position, float delay);
    void CancelFlights();

    CellCall _gachaCellAnimationStart;
    CellCall _gachaCellAnimationFinished;
    Action _gachaAnimationFinished;
    float _gachaDuration = 0;
    bool _isPlay = false;
    bool _isStop = false;
    int _currentCellIndex = 0;
    float _delay = 0;
    float _baseDuration = 0;
    Vector3 _bornPos;
    Vector3 _bornBound;
    Vector3 _startPos;
    std::vector<Vector3> _keyPosList;
    Ref<Array<Vector3>> _pathList;
    int MIN_BAI_TIME = 3;

    /// The gacha roll's pending flights, which the view also owns.
    std::vector<Ref<Cancellable>> flights;
    /// Every callback-calling loop is a pass: a pass, reload or removal that starts while one runs
    /// makes the older one stop after its callback returns.
    PassCounter passes;
    /// Whether the positions never go back along the scroll axis, so that at most one cell
    /// matches an offset and a nearby match is the one the binary search finds.
    bool ordered = false;
    /// Where the pass found the window's start and end last time.
    int startHint = 0;
    int endHint = 0;
};

} // namespace UIExpand
