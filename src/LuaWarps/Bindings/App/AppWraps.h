/*
 * Declares the wraps that register the app's own entry points and helpers with the scripts.
 */
#pragma once

#include "LuaWarps/Bindings/Wrap.h"

DECLARE_WRAP(GameMainWrap);
DECLARE_WRAP(GameManagerWrap);
DECLARE_WRAP(ChineseConvertLetterWrap);
DECLARE_WRAP(GameHelperWrap);
