#pragma once

#include "Scripting/Binding/Marshal.h"

#include <cstdio>
#include <ext/stdio_sync_filebuf.h>
#include <istream>

namespace Binding {

/// A file that a script opened with `io.open`, the scripts' one kind of readable stream, for the
/// length of a call. It reads from where the file stands and through the C library's own buffer,
/// so that what the script reads next follows what was read here.
///
/// A binding takes it as `LuaFile&&`: it can be neither copied nor moved.
class LuaFile : public std::istream {
public:
    explicit LuaFile(FILE* file);
    LuaFile(LuaFile&&) = delete;

private:
    __gnu_cxx::stdio_sync_filebuf<char> buffer;
};

/// Anything but an open file of Lua's own io library is refused.
template <>
struct Marshal<LuaFile> {
    static LuaFile Read(lua_State* L, int index);
    static bool Test(lua_State* L, int index);
    static std::string Name() { return "file"; }
};

} // namespace Binding
