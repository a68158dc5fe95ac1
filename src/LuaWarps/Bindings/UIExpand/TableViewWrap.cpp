/*
 * Publishes the table view to scripts: loading and refreshing cells, scrolling to a cell or an
 * offset, the cell animations and the layout settings. Scripts supply the behaviour through
 * callback fields such as cellCreateCall and cellUpdateCall, and steer the view through the bound
 * calls. Most members are bound by pointer; two names that come in several forms go through
 * lambdas.
 */
#include "GamePlay/UIExpand/TableView.h"
#include "LuaWarps/Bindings/UIExpand/TableViewWraps.h"

using UIExpand::TableView;

// The alias names the callback type nested in TableView, so the lambda below takes exactly the
// type that the view's own method expects.
void UIExpand_TableViewWrap::Register(Module& module) {
    using MoveCellCall = TableView::MoveCellCall;
    // Defaults line up with the last parameters and must match them in number and order.
    // SetOffsetWithAnimation() thus runs with offset 0 and duration 1, and SetPositionByIndex(7)
    // with offset 0. PlayGachaAnimation has none, so its seven arguments must all be given.
    // ReloadData needs two lambdas, since a member pointer carries no default argument and cannot
    // choose an overload by itself. Callbacks and settings are bound as fields: assigning
    // numOfCell or cellSize here runs no reload.
    module.Class<TableView>("TableView")
        .Function("ReloadData", [](TableView& view) { view.ReloadData(); })
        .Function("ReloadData", Params("resetPos"),
                  [](TableView& view, bool resetPos) { view.ReloadData(resetPos); })
        .Function<&TableView::DoCellsAnimation>("DoCellsAnimation")
        .Function<&TableView::ReloadCell>("ReloadCell", Params("index"))
        .Function<&TableView::ReloadAllCell>("ReloadAllCell")
        .Function<&TableView::RefreshAllUsedCell>("RefreshAllUsedCell")
        .Function<&TableView::RemoveCell>("RemoveCell", Params("index"))
        .Function<&TableView::DoCellsMoveInAnimation>("DoCellsMoveInAnimation")
        .Function<&TableView::_playCellAnimation>("_playCellAnimation")
        .Function<&TableView::UpdateCellsStartAnimationPos>("UpdateCellsStartAnimationPos")
        .Function<&TableView::DoCallAnimation>("DoCallAnimation", Params("index"))
        .Function(
            "SetPositionInViewByIndexWithAnimation", Params("cellIndex", "offset", "duration"),
            [](TableView& view, int cellIndex, float offset, float duration) {
                // This form serves calls without a callback and leaves the choice of what happens
                // without one to the view. With its three defaults, a script call with just 12
                // arrives as cell 12, offset 0 and duration 1, and a call without arguments as
                // cell 0. Giving a duration means giving the offset too, because arguments go by
                // position.
                view.SetPositionInViewByIndexWithAnimation(cellIndex, offset, duration);
            },
            Defaults(0, 0.0f, 1.0f))
        .Function("SetPositionInViewByIndexWithAnimation",
                  Params("cellIndex", "offset", "duration", "cellCall"),
                  [](TableView& view, int cellIndex, float offset, float duration,
                     MoveCellCall cellCall) {
                      // This form has no defaults, so a script that wants the callback must also
                      // state index, offset and duration. That keeps the two forms apart by their
                      // count of arguments: up to three fit the one above, four fit this one. The
                      // callback is taken by value and moved on, which spares a copy; it must not
                      // be used after this call.
                      view.SetPositionInViewByIndexWithAnimation(cellIndex, offset, duration,
                                                                 std::move(cellCall));
                  })
        .Function<&TableView::SetPositionByIndex>(
            "SetPositionByIndex", Params("firstCellIndex", "offset"), Defaults(0, 0.0f))
        .Function<&TableView::SetPositionByIndexWithAnimation>(
            "SetPositionByIndexWithAnimation", Params("firstCellIndex", "offset", "duration"),
            Defaults(0, 0.0f, 1.0f))
        .Function<&TableView::IsCellFullInView>("IsCellFullInView", Params("cellIndex"),
                                                Defaults(0))
        .Function<&TableView::SetOffsetWithAnimation>(
            "SetOffsetWithAnimation", Params("offset", "duration"), Defaults(0.0f, 1.0f))
        .Function<&TableView::CellSize>("CellSize")
        .Function<&TableView::GetViewSize>("GetViewSize")
        .Function<&TableView::IndexFromOffset>("IndexFromOffset", Params("offset"))
        .Function<&TableView::OffsetFromIndex>("OffsetFromIndex", Params("index"))
        .Function<&TableView::SetOffsetPercent>("SetOffsetPercent", Params("i"))
        .Function<&TableView::CellAtIndex>("CellAtIndex", Params("idx"))
        .Function<&TableView::GetAllUsedCells>("GetAllUsedCells")
        .Function<&TableView::PlayGachaAnimation>(
            "PlayGachaAnimation",
            Params("delay", "baseDuration", "bornPos", "bornBound", "gachaCellAnimationStart",
                   "gachaCellAnimationFinished", "gachaAnimationFinished"))
        .Function<&TableView::StopGachaAnimation>("StopGachaAnimation")
        .Function<&TableView::ResumeGachaAnimation>("ResumeGachaAnimation", Params("addIndex"),
                                                    Defaults(true))
        .Variable<&TableView::interactable>("interactable")
        .Variable<&TableView::numCellsPerRow>("numCellsPerRow")
        .Variable<&TableView::cellAssetPath>("cellAssetPath")
        .Variable<&TableView::numOfCell>("numOfCell")
        .Variable<&TableView::cellsOffset>("cellsOffset")
        .Variable<&TableView::padding>("padding")
        .Variable<&TableView::rootPadding>("rootPadding")
        .Variable<&TableView::viewSize>("viewSize")
        .Variable<&TableView::cellSize>("cellSize")
        .Variable<&TableView::lastCellSize>("lastCellSize")
        .Variable<&TableView::cellCreateCall>("cellCreateCall")
        .Variable<&TableView::cellUpdateCall>("cellUpdateCall")
        .Variable<&TableView::cellRemoveCall>("cellRemoveCall")
        .Variable<&TableView::refreshCall>("refreshCall")
        .Variable<&TableView::moveCall>("moveCall")
        .Variable<&TableView::getCellSizeCall>("getCellSizeCall")
        .Variable<&TableView::rollCellsCall>("rollCellsCall")
        .Variable<&TableView::moveCellCall>("moveCellCall")
        .Variable<&TableView::endDragAction>("endDragAction")
        .Variable<&TableView::reloading>("reloading")
        .Variable<&TableView::enableAnimation>("enableAnimation")
        .Variable<&TableView::animationColumnTime>("animationColumnTime")
        .Variable<&TableView::animationRowTime>("animationRowTime")
        .Variable<&TableView::animationOffset>("animationOffset")
        .Variable<&TableView::disableAllAnimatoin>("disableAllAnimatoin")
        .Variable<&TableView::animationCount>("animationCount")
        .Variable<&TableView::ease>("ease")
        .Variable<&TableView::easeOut>("easeOut")
        .Variable<&TableView::removeItemAnimTime>("removeItemAnimTime")
        .Variable<&TableView::rollTime>("rollTime")
        .Variable<&TableView::isStartMove>("isStartMove")
        .Variable<&TableView::startFadeValue>("startFadeValue")
        .Variable<&TableView::overshoot>("overshoot")
        .Variable<&TableView::easeFade>("easeFade")
        .Variable<&TableView::animationColumnFadeTime>("animationColumnFadeTime")
        .Variable<&TableView::animationRowFadeTime>("animationRowFadeTime")
        .Variable<&TableView::aniName>("aniName")
        .Variable<&TableView::aniIntervalTime>("aniIntervalTime")
        .Variable<&TableView::startDelayTime>("startDelayTime")
        .Variable<&TableView::extraAddCellNum>("extraAddCellNum")
        .Variable<&TableView::forceOrder>("forceOrder");
}
