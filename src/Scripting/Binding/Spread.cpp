#include "Scripting/Binding/Spread.h"

#include "Scripting/Binding/Boundary.h"
#include "Scripting/Binding/Catalogue.h"

#include <fmt/core.h>

#include <cstring>

namespace Binding {

namespace {

/// Its address is the first upvalue of either native half; the entry is the second.
char halfMark;

void PushHalf(lua_State* L, lua_CFunction call, const FunctionEntry& entry) {
    lua_pushlightuserdata(L, &halfMark);
    lua_pushlightuserdata(L, const_cast<FunctionEntry*>(&entry));
    lua_pushcclosure(L, call, 2);
}

/// The text of the chunk that makes the unpacking functions of one shape of parameters. It takes
/// `getmetatable`, `select`, the two halves and the metatable of each vector parameter.
std::string SourceOf(const Spread& spread) {
    std::string arguments;
    std::string test;
    std::string unpacked;
    std::string metatables;
    for (std::size_t at = 0; at < spread.kinds.size(); ++at) {
        const std::string name = fmt::format("a{}", at + 1);
        arguments += (at > 0 ? ", " : "") + name;
        unpacked += at > 0 ? ", " : "";
        const int kind = spread.kinds[at];
        if (kind < 0) {
            unpacked += name;
            continue;
        }
        metatables += ", m" + name;
        test += fmt::format(" and getmetatable({0}) == m{0}", name);
        const auto vector = static_cast<VectorKind>(kind);
        for (int field = 0; field < FieldCountOf(vector); ++field) {
            unpacked +=
                fmt::format("{}{}.{}", field > 0 ? ", " : "", name,
                            fieldNames[static_cast<std::size_t>(FirstFieldOf(vector) + field)]);
        }
    }
    std::string results;
    for (int result = 1; result <= spread.results; ++result) {
        results += fmt::format("{}r{}", result > 1 ? ", " : "", result);
    }
    // Not tail calls: the halves name the script's call in their errors from the frame between.
    const std::string call = results.empty() ? "" : "local " + results + " = ";
    return fmt::format("local getmetatable, select, unpacked, whole{} = ...\n"
                       "return function(...)\n"
                       "    local {} = ...\n"
                       "    if select(\"#\", ...) == {}{} then\n"
                       "        {}unpacked({})\n"
                       "        return {}\n"
                       "    end\n"
                       "    {}whole(...)\n"
                       "    return {}\n"
                       "end\n",
                       metatables, arguments, spread.kinds.size(), test, call, unpacked, results,
                       call, results);
}

/// The text of the chunk that makes the front of an instance's setter of a vector kind. It takes
/// `getmetatable`, the two halves and the kind's metatable. A setter is only called by its class's
/// `__newindex`, with the instance and the value, and its errors name the variable rather than a
/// call, so it can hand on in a tail call.
std::string SetterSourceOf(VectorKind kind) {
    std::string fields;
    for (int field = 0; field < FieldCountOf(kind); ++field) {
        fields += fmt::format(", value.{}",
                              fieldNames[static_cast<std::size_t>(FirstFieldOf(kind) + field)]);
    }
    return fmt::format("local getmetatable, unpacked, whole, metatable = ...\n"
                       "return function(handle, value)\n"
                       "    if getmetatable(value) == metatable then\n"
                       "        return unpacked(handle{})\n"
                       "    end\n"
                       "    return whole(handle, value)\n"
                       "end\n",
                       fields);
}

/// The same for a setter that can also be called plainly (Thunk.h), which it takes as a fifth
/// value. Compiled code calls the plain form without leaving the trace, so the script's vector need
/// not even be made. What the plain form refuses, and numbers that are not plainly numbers, go the
/// usual way.
std::string PlainSetterSourceOf(VectorKind kind) {
    std::string names;
    std::string reads;
    std::string tests;
    for (int field = 0; field < FieldCountOf(kind); ++field) {
        const std::string name = fmt::format("v{}", field + 1);
        names += (field > 0 ? ", " : "") + name;
        reads += fmt::format("{}value.{}", field > 0 ? ", " : "",
                             fieldNames[static_cast<std::size_t>(FirstFieldOf(kind) + field)]);
        tests += fmt::format(" and type({}) == \"number\"", name);
    }
    const std::string padding = FieldCountOf(kind) == 4   ? ""
                                : FieldCountOf(kind) == 3 ? ", 0"
                                                          : ", 0, 0";
    return fmt::format(
        "local getmetatable, unpacked, whole, metatable, plain = ...\n"
        "local type = type\n"
        "return function(handle, value)\n"
        "    if getmetatable(value) == metatable then\n"
        "        local {0} = {1}\n"
        "        if type(handle) == \"userdata\"{2} and plain(handle, {0}{3}) ~= 0 then\n"
        "            return\n"
        "        end\n"
        "        return unpacked(handle, {0})\n"
        "    end\n"
        "    return whole(handle, value)\n"
        "end\n",
        names, reads, tests, padding);
}

/// The plain form as the FFI calls it, or nothing when the state has no FFI or no compiler: an
/// FFI call that is not compiled costs more than the usual one.
bool PushPlainSetter(lua_State* L, PlainSetter plain) {
    PushSlot(L, Slot::Ffi);
    lua_getglobal(L, "jit");
    bool compiles = false;
    if (lua_istable(L, -2) && lua_istable(L, -1)) {
        lua_getfield(L, -1, "status");
        if (lua_isfunction(L, -1) && lua_pcall(L, 0, 1, 0) == 0) {
            compiles = lua_toboolean(L, -1);
        }
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
    if (!compiles) {
        lua_pop(L, 1);
        return false;
    }
    lua_getfield(L, -1, "cast");
    lua_pushliteral(L, "int (*)(void *, double, double, double, double)");
    lua_pushlightuserdata(L, reinterpret_cast<void*>(plain));
    lua_call(L, 2, 1);
    lua_replace(L, -2);
    return true;
}

/// Pushes the chunk named `shape` in `Slot::Spreaders`, made from `source` once per state.
template <class Source>
void PushChunk(lua_State* L, const std::string& shape, Source source) {
    PushSlot(L, Slot::Spreaders);
    if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        lua_newtable(L);
        lua_pushvalue(L, -1);
        StoreInSlot(L, Slot::Spreaders);
    }
    PushText(L, shape);
    lua_rawget(L, -2);
    if (lua_isnil(L, -1)) {
        lua_pop(L, 1);
        LoadSource(L, source(), "=(vector arguments)");
        PushText(L, shape);
        lua_pushvalue(L, -2);
        lua_rawset(L, -4);
    }
    lua_replace(L, -2);
}

} // namespace

bool IsVectorSetter(const Native& native) {
    const Spread* const spread = native.spread;
    return spread && spread->results == 0 && spread->kinds.size() == 2 && spread->kinds[0] < 0 &&
           spread->kinds[1] >= 0;
}

void PushUnpackingSetter(lua_State* L, const Native& native, std::string_view name) {
    lua_getglobal(L, "getmetatable");
    if (!lua_isfunction(L, -1)) {
        lua_pop(L, 1);
        PushAccessor(L, native.call, name);
        return;
    }
    const auto kind = static_cast<VectorKind>(native.spread->kinds[1]);
    const bool plainly = native.spread->plain && PushPlainSetter(L, native.spread->plain);
    // Apart from the shapes of functions, whose texts never begin with a letter.
    PushChunk(
        L, fmt::format("{}{}", plainly ? "plain" : "set", static_cast<int>(kind)),
        [kind, plainly] { return plainly ? PlainSetterSourceOf(kind) : SetterSourceOf(kind); });
    // The chunk, getmetatable and the plain form, if any, then the halves and the metatable.
    lua_insert(L, plainly ? -3 : -2);
    PushAccessor(L, native.spread->call, name);
    PushAccessor(L, native.call, name);
    PushSlot(L, MetatableSlotOf(kind));
    if (plainly) {
        lua_pushvalue(L, -4);
        lua_remove(L, -5);
    }
    lua_call(L, plainly ? 5 : 4, 1);
}

void PushUnpacking(lua_State* L, const FunctionEntry& entry, const Native& native) {
    lua_getglobal(L, "getmetatable");
    lua_getglobal(L, "select");
    if (!lua_isfunction(L, -2) || !lua_isfunction(L, -1)) {
        // A state without the base library: the usual thunk alone.
        lua_pop(L, 2);
        lua_pushcfunction(L, native.call);
        return;
    }
    const Spread& spread = *native.spread;
    std::string shape(spread.kinds.begin(), spread.kinds.end());
    shape += static_cast<char>(spread.results);
    PushChunk(L, shape, [&spread] { return SourceOf(spread); });
    lua_insert(L, -3);
    PushHalf(L, native.spread->call, entry);
    PushHalf(L, native.call, entry);
    int count = 4;
    for (const signed char kind : native.spread->kinds) {
        if (kind >= 0) {
            PushSlot(L, MetatableSlotOf(static_cast<VectorKind>(kind)));
            ++count;
        }
    }
    lua_call(L, count, 1);
}

const FunctionEntry* FindUnpackingEntry(lua_State* L) {
    if (lua_touserdata(L, lua_upvalueindex(1)) != &halfMark) {
        return nullptr;
    }
    return static_cast<const FunctionEntry*>(lua_touserdata(L, lua_upvalueindex(2)));
}

int RaiseUnpackedArgumentError(lua_State* L, int position) {
    // Stays on the stack, under what follows.
    const char* const text = lua_tostring(L, -1);
    // The frame between is the unpacking function; the script's call of it is what Lua would name.
    lua_Debug frame{};
    const char* name = "?";
    bool isMethod = false;
    if (lua_getstack(L, 1, &frame) && lua_getinfo(L, "n", &frame)) {
        name = frame.name ? frame.name : name;
        isMethod = frame.namewhat && std::strcmp(frame.namewhat, "method") == 0;
    }
    luaL_where(L, 2);
    if (isMethod && --position == 0) {
        lua_pushfstring(L, "calling '%s' on bad self (%s)", name, text);
    } else {
        lua_pushfstring(L, "bad argument #%d to '%s' (%s)", position, name, text);
    }
    lua_concat(L, 2);
    return lua_error(L);
}

} // namespace Binding
