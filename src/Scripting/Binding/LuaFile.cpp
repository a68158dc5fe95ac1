#include "Scripting/Binding/LuaFile.h"

#include "Scripting/Binding/Stack.h"

#include <stdexcept>

namespace Binding {

// The stream's buffer is built after the stream, so the stream starts without one.
LuaFile::LuaFile(FILE* file) : std::istream(nullptr), buffer(file) {
    rdbuf(&buffer);
}

LuaFile Marshal<LuaFile>::Read(lua_State* L, int index) {
    if (!Test(L, index)) {
        ThrowExpected(L, index, Name());
    }
    // Lua's file handle starts with its FILE*, which is null once the file is closed.
    FILE* const file = *static_cast<FILE**>(lua_touserdata(L, index));
    if (!file) {
        throw std::invalid_argument("attempt to use a closed file");
    }
    return LuaFile(file);
}

bool Marshal<LuaFile>::Test(lua_State* L, int index) {
    if (lua_type(L, index) != LUA_TUSERDATA || !lua_getmetatable(L, index)) {
        return false;
    }
    luaL_getmetatable(L, LUA_FILEHANDLE);
    const bool isFile = lua_rawequal(L, -1, -2) != 0;
    lua_pop(L, 2);
    return isFile;
}

} // namespace Binding
