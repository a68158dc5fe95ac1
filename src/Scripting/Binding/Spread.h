#pragma once

#include <string_view>

struct lua_State;

/// A published function that takes vectors is a small Lua function in front of two native ones:
/// when the script passes vectors of exactly their kinds, it unpacks their fields, which Lua reads
/// far faster than the C API can, and calls the function's `Spread` form; otherwise it hands the
/// arguments as they are to the usual thunk, which explains what is wrong. Either native half
/// raises its argument errors as the script's call of the Lua function would.
namespace Binding {

struct FunctionEntry;
struct Native;

/// Pushes the function of an entry of one overload whose native has a `Spread` form.
void PushUnpacking(lua_State* L, const FunctionEntry& entry, const Native& native);

/// Whether the native sets an instance's variable of a vector kind, and has a `Spread` form.
bool IsVectorSetter(const Native& native);

/// Pushes the setter of the instance variable `name` for such a native: the same small function in
/// front of the two halves, each an accessor (Boundary.h).
void PushUnpackingSetter(lua_State* L, const Native& native, std::string_view name);

/// Inside a native function: the entry whose unpacking function called it, or null.
const FunctionEntry* FindUnpackingEntry(lua_State* L);

/// Raises the argument error whose text is on the top of the stack, for the argument at
/// `position` of the script's call of the running native half, as `luaL_argerror` does.
int RaiseUnpackedArgumentError(lua_State* L, int position);

} // namespace Binding
