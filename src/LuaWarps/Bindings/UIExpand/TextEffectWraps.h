#pragma once

#include "LuaWarps/Bindings/Wrap.h"

// Mesh effects and text helpers. Each registers into the module UIExpand unless named without it.
DECLARE_WRAP(UIExpand_GradientWrap);
