#pragma once

class LuaState;
struct lua_State;

/// Lets scripts `require` "cjson", "socket.core", "mime.core", "struct" and "pb".
void PreloadScriptModules(LuaState& state);

int OpenStructModule(lua_State* L);
int OpenProtobufModule(lua_State* L);
