#pragma once

class LuaState;

/// Defines the global functions with which scripts start, stop and suspend coroutines
/// (builtin/Lua/Coroutines.lua). Each wait is a routine of the scripting client.
void OpenCoroutines(LuaState& state);
