#pragma once

#include <string_view>

struct lua_State;

/// The one place where a C++ exception becomes a Lua error.
namespace Binding {

/// From now on every native function of the state runs inside the guard, and may throw any
/// `std::exception`; when the native stack is nearly full, the guard refuses it with a "stack
/// overflow" error. Also reserves the runtime's slots, and fills `Slot::ErrorHandler`. On the
/// thread that runs the scripts.
void InstallBoundary(lua_State* L);

/// Pushes `accessor` as a getter or setter of the instance variable `name`: when it fails without a
/// live instance, the error names the variable.
void PushAccessor(lua_State* L, int (*accessor)(lua_State*), std::string_view name);

/// Inside an accessor: the name of its variable.
const char* GetAccessorName(lua_State* L);

} // namespace Binding
