#pragma once

#include <string>

/// The scripting host's directories and switches. Set before the client starts; scripts read them.
struct LuaConst {
    /// The scripts as their author edits them.
    static inline std::string luaDir;
    /// The packaged set, which hot updates write to.
    static inline std::string luaResDir;

    /// Scripts come from `luaResDir`, not from `luaDir`.
    static inline bool useReleaseLua = false;
    static inline bool useReleaseResource = false;
    static inline bool useReleaseConfig = false;
};
