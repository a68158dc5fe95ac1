/*
 * Publishes one cell of a table view to scripts, with calls for its rectangle, index, height,
 * offset and visibility, and two bare fields.
 */
#include "Engine/UI/RectTransform.h"
#include "GamePlay/UIExpand/TableViewCell.h"
#include "LuaWarps/Bindings/UIExpand/TableViewWraps.h"

using UIExpand::TableViewCell;

void UIExpand_TableViewCellWrap::Register(Module& module) {
    // Index and height are published as pairs of calls, not as properties, so scripts write
    // SetIndex(3) and not an assignment. _rectTransform and UserData are direct fields, and a
    // write to them runs no code of the cell.
    module.Class<TableViewCell>("TableViewCell")
        .Function<&TableViewCell::InitRect>("InitRect")
        .Function<&TableViewCell::GetIndex>("GetIndex")
        .Function<&TableViewCell::SetIndex>("SetIndex", Params("value"))
        .Function<&TableViewCell::SetHeight>("SetHeight", Params("height"))
        .Function<&TableViewCell::GetHeight>("GetHeight")
        .Function<&TableViewCell::SetOffsetY>("SetOffsetY", Params("offset"))
        .Function<&TableViewCell::GetCellSize>("GetCellSize")
        .Function<&TableViewCell::SetVisible>("SetVisible", Params("visible"))
        .Variable<&TableViewCell::_rectTransform>("_rectTransform")
        .Variable<&TableViewCell::UserData>("UserData");
}
