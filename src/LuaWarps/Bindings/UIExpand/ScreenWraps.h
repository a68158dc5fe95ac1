#pragma once

#include "LuaWarps/Bindings/Wrap.h"

// The masks, grey groups and toggles of the screens.
DECLARE_WRAP(UIExpand_UIMaskWrap);
