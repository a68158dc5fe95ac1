#include "Engine/UI/RectTransform.h"
#include "GamePlay/UIExpand/TableViewCell.h"
#include "LuaWarps/Bindings/UIExpand/TableViewWraps.h"

using UIExpand::TableViewCell;

void UIExpand_TableViewCellWrap::Register(Module& module) {
    module.Class<TableViewCell>("TableViewCell")
        .Function<&TableViewCell::InitRect>("InitRect")
        .Function<&TableViewCell::GetIndex>("GetIndex")
        .Function<&TableViewCell::SetIndex>("SetIndex")
        .Function<&TableViewCell::SetHeight>("SetHeight")
        .Function<&TableViewCell::GetHeight>("GetHeight")
        .Function<&TableViewCell::SetOffsetY>("SetOffsetY")
        .Function<&TableViewCell::GetCellSize>("GetCellSize")
        .Function<&TableViewCell::SetVisible>("SetVisible")
        .Variable<&TableViewCell::_rectTransform>("_rectTransform")
        .Variable<&TableViewCell::UserData>("UserData");
}
