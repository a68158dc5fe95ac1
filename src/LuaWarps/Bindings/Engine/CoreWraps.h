/*
 * Declares the core wraps; ApplicationWrap.cpp defines three: ApplicationWrap, DebuggerWrap and
 * LuaConstWrap.
 */
#pragma once

#include "LuaWarps/Bindings/Wrap.h"

DECLARE_WRAP(ApplicationWrap);
DECLARE_WRAP(DebuggerWrap);
DECLARE_WRAP(LangWrap);
DECLARE_WRAP(LuaConstWrap);
DECLARE_WRAP(SceneWrap);
