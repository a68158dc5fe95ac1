#pragma once

#include <span>
#include <string>

struct lua_State;

namespace Binding {

/// What is known at run time of a type that crosses to or from Lua.
struct TypeInfo {
    /// Whether the value at `index` can stand for it, when overloads are told apart. Never raises.
    bool (*test)(lua_State* L, int index);
    /// In the notation of the script reference.
    std::string (*name)();
};

/// A function's parameters, the instance included, and what it gives.
struct Prototype {
    std::span<const TypeInfo* const> parameters;
    /// The names of its results, joined by commas; empty for none.
    std::string (*results)();
    /// The last parameter takes every remaining argument.
    bool variadic;
};

} // namespace Binding
