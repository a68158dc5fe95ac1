#pragma once

#include "LuaWarps/Bindings/Wrap.h"

// Mesh effects and text helpers. Each registers into the module UIExpand unless named without it.
DECLARE_WRAP(UIExpand_GradientWrap);
DECLARE_WRAP(UIExpand_ShrinkTextWrap);
DECLARE_WRAP(UIExpand_TextFitWrap);
DECLARE_WRAP(UIExpand_TextSwitchWrap);
DECLARE_WRAP(UIExpand_TextWidthRangeWrap);
DECLARE_WRAP(TypewriterEffectWrap);
