#pragma once

struct lua_State;

namespace Binding {

/// LuaJIT bounds the native stack only in its parser and its pattern matcher. A few of its library
/// functions call back into scripts on that stack, so a script could nest them until it overflowed:
/// this puts them behind the boundary's guard, where they end in a "stack overflow" error instead.
/// The other ways back into scripts pass the guard already (require, print, every binding) or
/// cannot nest (an xpcall handler, a hook, a finalizer).
///
/// Before anything takes a library function for itself.
void GuardLibrary(lua_State* L);

} // namespace Binding
