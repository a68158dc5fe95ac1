#pragma once

#include "LuaWarps/Bindings/Wrap.h"

// The picker wheel, the nested scroll view and the hex maze register into the global module.
DECLARE_WRAP(UIVerticalScrollerWrap);
DECLARE_WRAP(NestedTableViewWrap);
DECLARE_WRAP(HexMazeCreatorWrap);
// These register into the module UIExpand.
DECLARE_WRAP(UIExpand_ScaleableScrollRectWrap);
DECLARE_WRAP(UIExpand_UIPrefabWrap);
