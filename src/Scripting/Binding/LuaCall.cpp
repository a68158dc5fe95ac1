#include "Scripting/Binding/LuaCall.h"

#include "Scripting/ScriptError.h"

namespace Binding {

void LuaCall::ThrowTooDeep() {
    throw ScriptError(
        "stack overflow: calls between scripts and native code are nested too deeply");
}

void LuaCall::ThrowError() const {
    const char* const text = lua_tostring(L, -1);
    throw ScriptError(text ? text : "error in error handling");
}

} // namespace Binding
