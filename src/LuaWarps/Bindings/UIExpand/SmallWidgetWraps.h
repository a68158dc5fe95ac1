/*
 * Declares the wraps that publish SliderColor and TrailRenderControl to scripts.
 */
#pragma once

#include "LuaWarps/Bindings/Wrap.h"

DECLARE_WRAP(UIExpand_SliderColorWrap);
DECLARE_WRAP(TrailRenderControlWrap);
