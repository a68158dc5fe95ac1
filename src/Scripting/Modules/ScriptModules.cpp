/*
 * Enters each module's opening function in Lua's preload table, where `require` finds it by name
 * and runs it on first use, so a module that no script asks for is not opened.
 */
#include "Scripting/Modules/ScriptModules.h"

#include "Scripting/LuaState.h"

#include <lua.hpp>

extern "C" {
int luaopen_cjson(lua_State* L);
int luaopen_mime_core(lua_State* L);
int luaopen_socket_core(lua_State* L);
}

void PreloadScriptModules(LuaState& state) {
    static constexpr luaL_Reg modules[] = {
        {"cjson", &luaopen_cjson},         {"socket.core", &luaopen_socket_core},
        {"mime.core", &luaopen_mime_core}, {"struct", &OpenStructModule},
        {"pb", &OpenProtobufModule},       {nullptr, nullptr},
    };
    lua_State* const L = state.Get();
    lua_getfield(L, LUA_REGISTRYINDEX, "_PRELOAD");
    luaL_register(L, nullptr, modules);
    lua_pop(L, 1);
}
