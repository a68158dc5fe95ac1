#pragma once

struct lua_State;

namespace Binding {

struct FunctionEntry;

/// Pushes the Lua function for an entry. One signature without defaults is its own thunk; anything
/// else chooses an overload by the number of arguments, and by their types where that is not
/// enough.
void PushFunction(lua_State* L, const FunctionEntry& function);

} // namespace Binding
