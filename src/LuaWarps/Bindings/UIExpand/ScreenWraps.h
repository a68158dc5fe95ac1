#pragma once

#include "LuaWarps/Bindings/Wrap.h"

// The masks, grey groups and toggles of the screens.
DECLARE_WRAP(UIExpand_UIMaskWrap);
DECLARE_WRAP(UIExpand_UIGrayGroupWrap);
DECLARE_WRAP(UIExpand_GrayImageWrap);
DECLARE_WRAP(UIExpand_GrayTextWrap);
DECLARE_WRAP(PolygonSpriteWrap);
DECLARE_WRAP(ToggleExWrap);
DECLARE_WRAP(ToggleGroupExWrap);
