#pragma once

#include "Scripting/Binding/NativeStack.h"
#include "Scripting/Binding/Stack.h"

namespace Binding {

/// The only way into Lua. Make one, push a function and its arguments, `Run`, read the results; the
/// stack is as it was when the object goes.
class LuaCall {
public:
    explicit LuaCall(lua_State* L) : L(L), top(lua_gettop(L)) {
        // LuaJIT bounds its own stack, but not the native one under it.
        if (depth == deepest || NativeStack::IsNearlyFull()) {
            ThrowTooDeep();
        }
        PushSlot(L, Slot::ErrorHandler);
        ++depth;
    }
    LuaCall(const LuaCall&) = delete;
    ~LuaCall() {
        --depth;
        lua_settop(L, top);
    }

    /// Throws `ScriptError`.
    void Run(int arguments, int results) {
        if (lua_pcall(L, arguments, results, top + 1) != 0) {
            ThrowError();
        }
    }

    int GetFirstResult() const { return top + 2; }

private:
    static constexpr int deepest = 200;
    static inline int depth = 0;

    [[noreturn]] static void ThrowTooDeep();
    [[noreturn]] void ThrowError() const;

    lua_State* const L;
    const int top;
};

} // namespace Binding
