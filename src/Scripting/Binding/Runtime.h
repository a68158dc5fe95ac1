#pragma once

struct lua_State;

namespace Binding {

/// Gives a new state what every binding stands on: the vector values, the class machinery, the root
/// object, and the classes of enum values, 64-bit integers, callbacks, events and routines.
void OpenRuntime(lua_State* L);

} // namespace Binding
