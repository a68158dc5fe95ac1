#pragma once

#include "LuaWarps/Bindings/Wrap.h"

// Text entry and the joystick.
DECLARE_WRAP(InputFieldExWrap);
DECLARE_WRAP(HandShankControlWrap);
