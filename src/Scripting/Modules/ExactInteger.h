#pragma once

#include "Scripting/Binding/ScriptValue.h"

/// Pushes a plain number where that is exact, and a `Lang.Int64` where it would not be.
inline void PushExactInteger(lua_State* L, std::uint64_t bits, bool isSigned) {
    constexpr std::uint64_t exact = std::uint64_t(1) << 53;
    const bool negative = isSigned && static_cast<std::int64_t>(bits) < 0;
    if ((negative ? 0 - bits : bits) < exact) {
        lua_pushnumber(L, static_cast<double>(static_cast<std::int64_t>(bits)));
    } else {
        Binding::PushInteger64(L, bits, isSigned);
    }
}
