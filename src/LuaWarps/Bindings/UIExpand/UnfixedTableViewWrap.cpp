/*
 * Publishes the table view variant UnfixedTableView to scripts, with calls to reload, refresh,
 * add, remove and look up cells. Scripts supply cells through two callback fields, and the order
 * of creation is a nested enum added after the class.
 */
#include "GamePlay/UIExpand/UnfixedTableView.h"
#include "LuaWarps/Bindings/UIExpand/TableViewWraps.h"

using UIExpand::UnfixedTableView;

void UIExpand_UnfixedTableViewWrap::Register(Module& module) {
    // ReloadData exists here in one form without arguments, so it binds by pointer, unlike that of
    // TableView. Reload and refresh are separate calls, for one cell as well as for the whole
    // view.
    module.Class<UnfixedTableView>("UnfixedTableView")
        .Function<&UnfixedTableView::ReloadData>("ReloadData")
        .Function<&UnfixedTableView::ReloadCell>("ReloadCell", Params("index"))
        .Function<&UnfixedTableView::RefreshCell>("RefreshCell", Params("index"))
        .Function<&UnfixedTableView::RefreshAllCell>("RefreshAllCell")
        .Function<&UnfixedTableView::GetViewSize>("GetViewSize")
        .Function<&UnfixedTableView::GetBottomCell>("GetBottomCell")
        .Function<&UnfixedTableView::AddCellToEnd>("AddCellToEnd")
        .Function<&UnfixedTableView::RemoveCell>("RemoveCell", Params("index"))
        .Function<&UnfixedTableView::CellAtIndex>("CellAtIndex", Params("idx"))
        .Variable<&UnfixedTableView::cellAssetPath>("cellAssetPath")
        .Variable<&UnfixedTableView::numOfCell>("numOfCell")
        .Variable<&UnfixedTableView::resizeIndex>("resizeIndex")
        .Variable<&UnfixedTableView::cellsOffset>("cellsOffset")
        .Variable<&UnfixedTableView::padding>("padding")
        .Variable<&UnfixedTableView::saveHeight>("saveHeight")
        .Variable<&UnfixedTableView::matchCellsSize>("matchCellsSize")
        .Variable<&UnfixedTableView::viewSize>("viewSize")
        .Variable<&UnfixedTableView::createSequence>("createSequence")
        .Variable<&UnfixedTableView::cellCreateCall>("cellCreateCall")
        .Variable<&UnfixedTableView::cellRefreshCall>("cellRefreshCall");
    // The enum is placed in the scope with the class's name, so the string must match the one
    // passed to Class; a change to one of them needs the other.
    module.Open("UnfixedTableView").Enum<UnfixedTableView::CreateSequence>("CreateSequence");
}
