#pragma once

#include "LuaWarps/Bindings/Wrap.h"

DECLARE_WRAP(UpdateManagerWrap);
DECLARE_WRAP(ZipWrap);
