/*
 * Turns a catalogue entry into a Lua function and picks the native overload on each call that
 * needs a choice. PushFunction pushes either the bare thunk or Dispatch closed over the entry.
 * Dispatch has Choose filter the overloads by argument count and then by type, appends missing
 * defaults and calls the thunk, which finds its arguments on the same stack. FindRunningFunction
 * goes the other way, from a running C function back to its entry.
 */
#include "Scripting/Binding/Dispatch.h"

#include "Scripting/Binding/Catalogue.h"
#include "Scripting/Binding/Spread.h"

#include <fmt/core.h>

#include <algorithm>

namespace Binding {

namespace {

int ArityOf(const Overload& overload) {
    return static_cast<int>(overload.native.prototype->parameters.size());
}

// With three parameters and one default, two or three arguments fit. A variadic parameter counts
// as one in the arity but may receive nothing, so two parameters of which the last is variadic
// accept one argument or more.
bool Accepts(const Overload& overload, int count) {
    if (overload.native.prototype->variadic) {
        return count >= ArityOf(overload) - 1;
    }
    return count <= ArityOf(overload) && count >= ArityOf(overload) - std::ssize(overload.defaults);
}

// Positions start at 1. Those past the end fall on the last parameter, which is how the extra
// arguments of a variadic overload get their type.
const TypeInfo& ParameterAt(const Overload& overload, int position) {
    const auto place = static_cast<std::size_t>(std::min(position, ArityOf(overload)) - 1);
    return *overload.native.prototype->parameters[place];
}

/// The first position at which the overloads that take `count` arguments differ. What comes before
/// it is left to the checked reads, which are more lenient and explain more.
int FirstDifference(std::span<const Overload> overloads, const Overload& first, int count) {
    // Stays at count + 1 when nothing differs, which leaves Passes no position to test.
    int difference = count + 1;
    for (const Overload& other : overloads) {
        if (&other == &first || !Accepts(other, count)) {
            continue;
        }
        for (int position = 1; position < difference; ++position) {
            // Comparing addresses is enough, as typeInfoOf is a single object for each type.
            if (&ParameterAt(other, position) != &ParameterAt(first, position)) {
                difference = position;
            }
        }
    }
    return difference;
}

bool Passes(lua_State* L, const Overload& overload, int from, int count) {
    for (int position = from; position <= count; ++position) {
        if (!ParameterAt(overload, position).test(L, position)) {
            return false;
        }
    }
    return true;
}

// The first overload that passes wins, so their order matters. Given (string, integer) and
// (string, boolean) and two arguments, only position 2 is tested; a lone candidate is returned
// untested.
const Overload* Choose(lua_State* L, std::span<const Overload> overloads, int count) {
    int from = 0;
    for (const Overload& overload : overloads) {
        if (Accepts(overload, count)) {
            from = from > 0 ? from : FirstDifference(overloads, overload, count);
            if (Passes(L, overload, from, count)) {
                return &overload;
            }
        }
    }
    return nullptr;
}

[[noreturn]] void ThrowInvalidArguments(lua_State* L, const FunctionEntry& function) {
    const std::string text = fmt::format("invalid arguments to {}: {}.{}",
                                         function.isConstructor ? "ctor method" : "method",
                                         function.scope->path, function.name);
    luaL_traceback(L, L, text.c_str(), 1);
    throw std::invalid_argument(lua_tostring(L, -1));
}

int Dispatch(lua_State* L) {
    const auto& function =
        *static_cast<const FunctionEntry*>(lua_touserdata(L, lua_upvalueindex(1)));
    const int count = lua_gettop(L);
    const Overload* const chosen = Choose(L, function.overloads, count);
    if (!chosen) {
        ThrowInvalidArguments(L, function);
    }
    if (!chosen->native.prototype->variadic) {
        // Defaults belong to the last parameters: with four parameters, two defaults and three
        // arguments, one is missing and only the final default is pushed.
        const auto missing = static_cast<std::size_t>(ArityOf(*chosen) - count);
        for (const Variant& value : std::span(chosen->defaults).last(missing)) {
            PushVariant(L, value);
        }
    }
    return chosen->native.call(L);
}

/// Lua hands `__len` and `__unm` their operand twice.
int DispatchUnary(lua_State* L) {
    // With the duplicate left in place the count would be 2, and an overload that takes just the
    // operand would not be accepted.
    lua_settop(L, 1);
    return Dispatch(L);
}

} // namespace

const FunctionEntry* FindRunningFunction(lua_State* L, lua_CFunction function) {
    if (const FunctionEntry* const unpacking = FindUnpackingEntry(L)) {
        return unpacking;
    }
    // The upvalue holds an entry only for these two, and the pseudo-index refers to whichever C
    // function is running.
    if (function == &Dispatch || function == &DispatchUnary) {
        return static_cast<const FunctionEntry*>(lua_touserdata(L, lua_upvalueindex(1)));
    }
    // A thunk that several classes share is named after the first that publishes it.
    for (const Scope& scope : Catalogue::Get().GetScopes()) {
        for (const FunctionEntry& entry : scope.functions) {
            if (entry.overloads.size() == 1 && entry.overloads.front().native.call == function) {
                return &entry;
            }
        }
    }
    return nullptr;
}

void PushFunction(lua_State* L, const FunctionEntry& function) {
    const std::string_view name = function.name;
    const bool unary = name == "__len" || name == "__unm";
    const Overload& first = function.overloads.front();
    // The bare thunk will do only where nothing has to happen before it: no choice, no defaults to
    // append, no duplicate operand to drop.
    if (function.overloads.size() == 1 && first.defaults.empty() && !function.isConstructor &&
        !unary) {
        first.native.spread ? PushUnpacking(L, function, first.native)
                            : lua_pushcfunction(L, first.native.call);
        return;
    }
    // Only the address is stored, so the entry must stay in place for as long as Lua can call the
    // function.
    lua_pushlightuserdata(L, const_cast<FunctionEntry*>(&function));
    lua_pushcclosure(L, unary ? &DispatchUnary : &Dispatch, 1);
}

} // namespace Binding
