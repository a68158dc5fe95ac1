/*
 * Declares the wraps for the audio manager and for the engine's audio types.
 */
#pragma once

#include "LuaWarps/Bindings/Wrap.h"

DECLARE_WRAP(AudioManagerWrap);
DECLARE_WRAP(AudioWrap);
