#pragma once

#include "Engine/Base/Variant.h"
#include "Scripting/LuaRef.h"

#include <lua.hpp>

#include <array>

/// Reads and pushes of the values that are not handles. A read that fails throws; it never raises a
/// Lua error, so it is as safe on a callback's result as on an argument.
namespace Binding {

/// The runtime's entries in the Lua registry.
enum class Slot {
    ErrorHandler = 1,
    Resolver,
    /// Native address to handle; weak.
    Handles,
    /// Enum to its table of number to handle.
    EnumHandles,
    /// Class table to its `ClassInfo`.
    ClassTables,
    /// The functions of builtin/Lua/Classes.lua.
    Classes,
    /// The metatables of the five `VectorKind`s.
    FirstVector,
    /// The names of the vectors' fields, "xyzwrgba", each a string made once.
    FirstField = FirstVector + 5,
    /// Shape to the chunk that makes a function unpacking its vector arguments (Spread.h).
    Spreaders = FirstField + 8,
    /// The FFI library, which only the runtime uses (builtin/Lua/Sandbox.lua).
    Ffi,
    End,
};

inline void PushSlot(lua_State* L, Slot slot) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, static_cast<int>(slot));
}

/// Pops the value.
inline void StoreInSlot(lua_State* L, Slot slot) {
    lua_rawseti(L, LUA_REGISTRYINDEX, static_cast<int>(slot));
}

/// A value does not fit. The boundary turns it into Lua's argument error for that position.
class ArgumentError : public std::invalid_argument {
public:
    ArgumentError(int index, const std::string& text) : invalid_argument(text), index(index) {}

    int index;
};

/// The kind of the value, for an error text.
std::string DescribeValue(lua_State* L, int index);

/// "<expected> expected, got <what is at index>".
[[noreturn]] void ThrowExpected(lua_State* L, int index, std::string_view expected);
[[noreturn]] void ThrowArgumentCount(int count);

inline bool IsNil(lua_State* L, int index) {
    return lua_type(L, index) == LUA_TNIL;
}

/// A number, or a string that spells one.
inline double ReadNumber(lua_State* L, int index) {
    int valid = 0;
    const double number = lua_tonumberx(L, index, &valid);
    if (!valid) {
        ThrowExpected(L, index, "number");
    }
    return number;
}

inline bool ReadBoolean(lua_State* L, int index) {
    if (lua_type(L, index) != LUA_TBOOLEAN) {
        ThrowExpected(L, index, "boolean");
    }
    return lua_toboolean(L, index) != 0;
}

/// A string or a number; nil is empty. Valid while the value is on the stack.
inline std::string_view ReadText(lua_State* L, int index) {
    std::size_t size = 0;
    const char* const text = lua_tolstring(L, index, &size);
    if (!text && !IsNil(L, index)) {
        ThrowExpected(L, index, "string");
    }
    return {text ? text : "", size};
}

inline void PushText(lua_State* L, std::string_view text) {
    lua_pushlstring(L, text.empty() ? "" : text.data(), text.size());
}

/// The values that are plain Lua tables with arithmetic (builtin/Lua/Vectors.lua).
enum class VectorKind { Vector2, Vector3, Vector4, Quaternion, Color };

const char* NameOf(VectorKind kind);

/// Where the kind's metatable is kept.
constexpr Slot MetatableSlotOf(VectorKind kind) {
    return static_cast<Slot>(static_cast<int>(Slot::FirstVector) + static_cast<int>(kind));
}

/// What `ReadVector` says of a value of exactly that kind whose fields are not all numbers.
[[noreturn]] void ThrowSpreadExpected(int index, VectorKind kind);

/// Whether the value was made as exactly that kind.
bool IsVector(lua_State* L, int index, VectorKind kind);
std::optional<VectorKind> FindVectorKind(lua_State* L, int index);

/// The names of all kinds' fields, each kept in a slot from `Slot::FirstField`: a registry read
/// costs less than making the string anew.
inline constexpr std::string_view fieldNames = "xyzwrgba";
/// Once per state.
void StoreFieldNames(lua_State* L);

/// Of a kind's first field, in `fieldNames`.
constexpr int FirstFieldOf(VectorKind kind) {
    return kind == VectorKind::Color ? 4 : 0;
}

constexpr int FieldCountOf(VectorKind kind) {
    return kind == VectorKind::Vector2 ? 2 : kind == VectorKind::Vector3 ? 3 : 4;
}

template <VectorKind Kind>
struct VectorLayout {
    static constexpr int first = FirstFieldOf(Kind);
    static constexpr int count = FieldCountOf(Kind);

    static void PushField(lua_State* L, int field) {
        PushSlot(L, static_cast<Slot>(static_cast<int>(Slot::FirstField) + first + field));
    }
    static void PushMetatable(lua_State* L) { PushSlot(L, MetatableSlotOf(Kind)); }
};

template <VectorKind Kind>
using VectorComponents = std::array<float, VectorLayout<Kind>::count>;

/// Takes any table that has the kind's fields as numbers.
template <VectorKind Kind>
VectorComponents<Kind> ReadVector(lua_State* L, int index) {
    using Layout = VectorLayout<Kind>;
    VectorComponents<Kind> components;
    if (!lua_istable(L, index)) {
        ThrowExpected(L, index, NameOf(Kind));
    }
    // Raw reads: no script runs between the reading of one argument and the next.
    for (int field = 0; field < Layout::count; ++field) {
        Layout::PushField(L, field);
        lua_rawget(L, index);
        int valid = 0;
        components[field] = static_cast<float>(lua_tonumberx(L, -1, &valid));
        if (!valid) {
            ThrowExpected(L, index, NameOf(Kind));
        }
    }
    lua_pop(L, Layout::count);
    return components;
}

/// A vector passed as its numbers, from `first` on, for the argument at `index`; see Spread.h.
template <VectorKind Kind>
VectorComponents<Kind> ReadSpreadVector(lua_State* L, int first, int index) {
    VectorComponents<Kind> components;
    for (int field = 0; field < VectorLayout<Kind>::count; ++field) {
        int valid = 0;
        components[field] = static_cast<float>(lua_tonumberx(L, first + field, &valid));
        if (!valid) {
            ThrowSpreadExpected(index, Kind);
        }
    }
    return components;
}

template <VectorKind Kind>
void PushVector(lua_State* L, const VectorComponents<Kind>& components) {
    using Layout = VectorLayout<Kind>;
    lua_createtable(L, 0, Layout::count);
    for (int field = 0; field < Layout::count; ++field) {
        Layout::PushField(L, field);
        lua_pushnumber(L, components[field]);
        lua_rawset(L, -3);
    }
    Layout::PushMetatable(L);
    lua_setmetatable(L, -2);
}

/// A value of the Lua type `luaType`; empty for nil.
Ref<LuaRef> ReadReference(lua_State* L, int index, int luaType);

/// Pushes a new table whose values are weak.
void PushWeakTable(lua_State* L);

Variant ReadVariant(lua_State* L, int index);
void PushVariant(lua_State* L, const Variant& value);

/// Both push the compiled chunk, or throw `ScriptError`. Byte code is refused: LuaJIT does not
/// verify it.
void LoadSource(lua_State* L, std::string_view source, const std::string& chunkName);
void LoadBuiltin(lua_State* L, std::string_view path);

} // namespace Binding
