/*
 * Turns LuaCall's failures into ScriptError, with a fallback text when Lua's error value has no
 * text.
 */
#include "Scripting/Binding/LuaCall.h"

#include "Scripting/ScriptError.h"

namespace Binding {

void LuaCall::ThrowTooDeep() {
    throw ScriptError(NativeStack::overflowText);
}

void LuaCall::ThrowError() const {
    const char* const text = lua_tostring(L, -1);
    throw ScriptError(text ? text : "error in error handling");
}

} // namespace Binding
