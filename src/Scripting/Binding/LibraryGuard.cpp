#include "Scripting/Binding/LibraryGuard.h"

#include <lua.hpp>

namespace Binding {

namespace {

/// Runs the library's C function in the upvalue in this very frame, so that its errors name it as
/// the caller does.
int RunInThisFrame(lua_State* L) {
    const auto function = reinterpret_cast<lua_CFunction>(lua_touserdata(L, lua_upvalueindex(1)));
    return function(L);
}

/// Replaces the C function on top of the stack, which has no upvalues, with one that runs it behind
/// the guard.
void ReplaceWithGuarded(lua_State* L) {
    lua_pushlightuserdata(L, reinterpret_cast<void*>(lua_tocfunction(L, -1)));
    lua_pushcclosure(L, &RunInThisFrame, 1);
    // The package loader finds its tables in its environment.
    lua_getfenv(L, -2);
    lua_setfenv(L, -2);
    lua_replace(L, -2);
}

void GuardField(lua_State* L, const char* table, const char* name) {
    lua_getglobal(L, table);
    lua_getfield(L, -1, name);
    ReplaceWithGuarded(L);
    lua_setfield(L, -2, name);
    lua_pop(L, 1);
}

/// Calls LuaJIT's resume, which is a part of its interpreter that only a call reaches, with the
/// values on the stack. Coroutines are nested no deeper than Lua's own C calls: the text of an
/// error that passes through wrapped ones grows at each.
void CallResume(lua_State* L) {
    static constexpr int deepest = 200;
    static int depth = 0;
    if (depth == deepest) {
        luaL_error(L, "stack overflow: coroutines are nested too deeply");
    }
    struct Nesting {
        Nesting() { ++depth; }
        ~Nesting() { --depth; }
    } nesting;
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
}

// Both take LuaJIT's resume as the first upvalue.

int Resume(lua_State* L) {
    luaL_argcheck(L, lua_type(L, 1) == LUA_TTHREAD, 1, "coroutine expected");
    CallResume(L);
    return lua_gettop(L);
}

/// A function that `coroutine.wrap` gave; its coroutine is the second upvalue.
int ResumeWrapped(lua_State* L) {
    lua_pushvalue(L, lua_upvalueindex(2));
    lua_insert(L, 1);
    CallResume(L);
    if (lua_toboolean(L, 1)) {
        return lua_gettop(L) - 1;
    }
    lua_settop(L, 2);
    // As LuaJIT's own: a text gets the caller's place.
    if (lua_type(L, 2) == LUA_TSTRING) {
        luaL_where(L, 1);
        lua_insert(L, 2);
        lua_concat(L, 2);
    }
    return lua_error(L);
}

int Wrap(lua_State* L) {
    luaL_checktype(L, 1, LUA_TFUNCTION);
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_State* const co = lua_newthread(L);
    lua_pushvalue(L, 1);
    lua_xmove(L, co, 1);
    lua_pushcclosure(L, &ResumeWrapped, 2);
    return 1;
}

void GuardCoroutines(lua_State* L) {
    lua_getglobal(L, "coroutine");
    lua_getfield(L, -1, "resume");
    lua_pushvalue(L, -1);
    lua_pushcclosure(L, &Resume, 1);
    lua_setfield(L, -3, "resume");
    lua_pushcclosure(L, &Wrap, 1);
    lua_setfield(L, -2, "wrap");
    lua_pop(L, 1);
}

} // namespace

void GuardLibrary(lua_State* L) {
    GuardField(L, "string", "gsub");
    GuardField(L, "string", "format");
    GuardField(L, "table", "sort");
    GuardField(L, "os", "time");
    GuardField(L, "_G", "load");
    GuardCoroutines(L);

    lua_getglobal(L, "package");
    lua_getfield(L, -1, "loaders");
    lua_rawgeti(L, -1, 1);
    ReplaceWithGuarded(L);
    lua_rawseti(L, -2, 1);
    lua_pop(L, 2);
}

} // namespace Binding
