#pragma once

#include "Engine/Base/Variant.h"

#include <array>
#include <iosfwd>
#include <span>

/// The core's way into the scripts: calls of global Lua functions by their dotted names. Main
/// thread. Before the scripts have started a call is dropped with a warning, and a missing function
/// is logged; a failure inside the function is thrown to the caller.
class CoreHelper {
public:
    template <class... Args>
    static void CallLuaFunction(std::string_view funcName, Args&&... args) {
        Call(funcName, std::array<Variant, sizeof...(Args)>{Variant(std::forward<Args>(args))...});
    }

    /// `Result()` when nothing was called.
    template <class Result, class... Args>
    static Result InvokeLuaFunction(std::string_view funcName, Args&&... args) {
        const std::array<Variant, sizeof...(Args)> arguments{Variant(std::forward<Args>(args))...};
        return Call(funcName, arguments).template To<Result>();
    }

    /// False until the application object is installed. Any thread.
    static bool UseReleaseResource();

    /// Collects the scripts' garbage, and with it the native objects that only they held.
    static void GameGC();

    /// In lower-case hexadecimal. Any thread.
    static std::string GetMD5(std::string_view input);
    static std::string GetMD5(std::istream& stream);

private:
    static Variant Call(std::string_view funcName, std::span<const Variant> arguments);
};
