#pragma once

#include "LuaWarps/Bindings/Wrap.h"

DECLARE_WRAP(SDKInterfaceWrap);
DECLARE_WRAP(SDKListenerWrap);
