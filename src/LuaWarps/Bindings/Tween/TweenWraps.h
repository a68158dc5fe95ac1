#pragma once

#include "LuaWarps/Bindings/Wrap.h"

DECLARE_WRAP(TweenWrap);
DECLARE_WRAP(TweensWrap);
