/*
 * Declares the wraps for the table views, their cell and the endless grid.
 */
#pragma once

#include "LuaWarps/Bindings/Wrap.h"

DECLARE_WRAP(UIExpand_TableViewWrap);
DECLARE_WRAP(UIExpand_TableViewCellWrap);
DECLARE_WRAP(UIExpand_UnfixedTableViewWrap);
DECLARE_WRAP(InfinityGridLayoutGroupWrap);
