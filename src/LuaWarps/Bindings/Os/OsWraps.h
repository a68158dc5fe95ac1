#pragma once

#include "LuaWarps/Bindings/Wrap.h"

DECLARE_WRAP(PlatformWrap);
DECLARE_WRAP(StoredSettingsWrap);
