/*
 * Reads and pushes plain Lua values, vectors and variants, words the errors for values that do not
 * fit, and loads source text. Vectors are Lua tables known by their metatable, which is compared
 * with the ones kept in registry slots. ReadVariant and PushVariant mirror each other: a value
 * with no native counterpart travels as a LuaRef and comes back as itself.
 */
#include "Scripting/Binding/Stack.h"

#include "Engine/Os/BuiltinFiles.h"
#include "Scripting/Binding/Module.h"
#include "Scripting/ScriptError.h"

#include <fmt/core.h>

namespace Binding {

namespace {

// In the order of VectorKind, whose values index it; FindVectorKind also takes its number of kinds
// from here.
constexpr const char* kindNames[] = {"Vector2", "Vector3", "Vector4", "Quaternion", "Color"};

// Unwraps enum and integer handles into plain values, so native code never meets the handle
// classes for them. Other objects stay references.
Variant VariantOf(RefCounted* object) {
    if (const auto* const value = dynamic_cast<const EnumValue*>(object)) {
        return value->value;
    }
    if (const auto* const integer = dynamic_cast<const Integer64*>(object)) {
        return integer->ToVariant();
    }
    return object;
}

Variant ReadVectorVariant(lua_State* L, int index, VectorKind kind) {
    switch (kind) {
    case VectorKind::Vector2: return Read<Vector2>(L, index);
    case VectorKind::Vector3: return Read<Vector3>(L, index);
    case VectorKind::Vector4: return Read<Vector4>(L, index);
    case VectorKind::Quaternion: return Read<Quaternion>(L, index);
    case VectorKind::Color: break;
    }
    // Stands outside the switch so that every path returns a value.
    return Read<Color>(L, index);
}

struct VariantPusher {
    void operator()(std::monostate) const { lua_pushnil(L); }
    void operator()(const Variant::Enum& value) const { PushEnum(L, value); }
    void operator()(const Ref<RefCounted>& object) const {
        // A LuaRef stands for a Lua value, so that value is pushed rather than a handle to the
        // reference.
        if (const Ref<LuaRef> reference = object.As<LuaRef>()) {
            reference->Push(L);
        } else {
            Push(L, object);
        }
    }
    template <class T>
    void operator()(const T& value) const {
        Push(L, value);
    }

    lua_State* L;
};

} // namespace

std::optional<VectorKind> FindVectorKind(lua_State* L, int index) {
    for (int kind = 0; kind < std::ssize(kindNames); ++kind) {
        if (IsVector(L, index, static_cast<VectorKind>(kind))) {
            return static_cast<VectorKind>(kind);
        }
    }
    return std::nullopt;
}

// Handles and vectors come before Lua's own type name, which would call a Vector3 just "table".
std::string DescribeValue(lua_State* L, int index) {
    if (const Box* const box = FindBox(L, index)) {
        return box->Describe();
    }
    const std::optional<VectorKind> kind = FindVectorKind(L, index);
    return kind ? NameOf(*kind) : luaL_typename(L, index);
}

void ThrowExpected(lua_State* L, int index, std::string_view expected) {
    throw ArgumentError(index,
                        fmt::format("{} expected, got {}", expected, DescribeValue(L, index)));
}

void ThrowSpreadExpected(int index, VectorKind kind) {
    throw ArgumentError(index, fmt::format("{0} expected, got {0}", NameOf(kind)));
}

void ThrowArgumentCount(int count) {
    throw std::invalid_argument(fmt::format("no overload for method takes '{}' arguments", count));
}

const char* NameOf(VectorKind kind) {
    return kindNames[static_cast<int>(kind)];
}

// A table that merely has x and y fields is no vector here, though ReadVector would accept it.
// Without a metatable lua_getmetatable pushes nothing, so the early return leaves the stack as it
// was.
bool IsVector(lua_State* L, int index, VectorKind kind) {
    if (!lua_istable(L, index) || !lua_getmetatable(L, index)) {
        return false;
    }
    PushSlot(L, MetatableSlotOf(kind));
    const bool same = lua_rawequal(L, -1, -2);
    lua_pop(L, 2);
    return same;
}

// Slots follow the position in fieldNames: Color starts at 4, so its g is field 5.
void StoreFieldNames(lua_State* L) {
    for (int field = 0; field < std::ssize(fieldNames); ++field) {
        lua_pushlstring(L, &fieldNames[static_cast<std::size_t>(field)], 1);
        StoreInSlot(L, static_cast<Slot>(static_cast<int>(Slot::FirstField) + field));
    }
}

// A missing argument is not nil and throws like any wrong type.
Ref<LuaRef> ReadReference(lua_State* L, int index, int luaType) {
    if (IsNil(L, index)) {
        return nullptr;
    }
    if (lua_type(L, index) != luaType) {
        ThrowExpected(L, index, lua_typename(L, luaType));
    }
    return MakeRef<LuaRef>(L, index);
}

// Only the values are weak; an entry goes once nothing else holds its value.
void PushWeakTable(lua_State* L) {
    lua_newtable(L);
    lua_createtable(L, 0, 1);
    lua_pushliteral(L, "v");
    lua_setfield(L, -2, "__mode");
    lua_setmetatable(L, -2);
}

Variant ReadVariant(lua_State* L, int index) {
    switch (lua_type(L, index)) {
    case LUA_TNONE:
    case LUA_TNIL: return {};
    case LUA_TBOOLEAN: return ReadBoolean(L, index);
    case LUA_TNUMBER: return ReadNumber(L, index);
    case LUA_TSTRING: return ReadText(L, index);
    default: break;
    }
    // Boxes and vectors are tried before the fallback, which would otherwise keep them as bare Lua
    // references.
    if (const Box* const box = FindBox(L, index)) {
        return VariantOf(box->Get());
    }
    if (const std::optional<VectorKind> kind = FindVectorKind(L, index)) {
        return ReadVectorVariant(L, index, *kind);
    }
    return MakeRef<LuaRef>(L, index);
}

void PushVariant(lua_State* L, const Variant& value) {
    std::visit(VariantPusher{L}, value.GetValue());
}

void LoadSource(lua_State* L, std::string_view source, const std::string& chunkName) {
    // The mode "t" admits only text, which is what refuses byte code.
    if (luaL_loadbufferx(L, source.data(), source.size(), chunkName.c_str(), "t") != 0) {
        // Copied before the pop, since the view from ReadText lasts only while the message is on
        // the stack.
        const std::string reason(ReadText(L, -1));
        lua_pop(L, 1);
        throw ScriptError(reason);
    }
}

void LoadBuiltin(lua_State* L, std::string_view path) {
    // The leading @ makes Lua show the rest as a file name in messages and tracebacks. An unknown
    // path throws from value().
    LoadSource(L, BuiltinFiles::Find(path).value(), fmt::format("@builtin/{}", path));
}

} // namespace Binding
