/*
 * Declares one wrap for each changer and group type; the prefix in the names matches the namespace
 * of the bound classes.
 */
#pragma once

#include "LuaWarps/Bindings/Wrap.h"

// Each registers into the module UIExpand.
DECLARE_WRAP(UIExpand_UIChangerBaseWrap);
DECLARE_WRAP(UIExpand_ColorChangerWrap);
DECLARE_WRAP(UIExpand_MaterialChangerWrap);
DECLARE_WRAP(UIExpand_SpriteChangerWrap);
DECLARE_WRAP(UIExpand_RectSizeChangerWrap);
DECLARE_WRAP(UIExpand_TextureChangerWrap);
DECLARE_WRAP(UIExpand_UIGroupBaseWrap);
DECLARE_WRAP(UIExpand_UIChangerGroupWrap);
