#pragma once

struct lua_State;

namespace Binding {

struct FunctionEntry;

/// Pushes the Lua function for an entry. One signature without defaults is its own thunk; anything
/// else chooses an overload by the number of arguments, and by their types where that is not
/// enough.
void PushFunction(lua_State* L, const FunctionEntry& function);

/// The entry of the running native function `function`, for an error's text; null when it is
/// none of the catalogue's. Slow.
const FunctionEntry* FindRunningFunction(lua_State* L, int (*function)(lua_State*));

} // namespace Binding
