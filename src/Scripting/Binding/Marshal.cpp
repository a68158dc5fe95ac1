/*
 * Holds the marshalling that needs no template parameter: byte strings, class tables and the
 * element test of arrays, with the names and errors that go with them. The reads throw when a
 * value does not fit, while the tests only answer; for class tables both rest on FindType and so
 * agree.
 */
#include "Scripting/Binding/Catalogue.h"
#include "Scripting/Binding/Module.h"
#include "Scripting/LuaState.h"

#include <fmt/core.h>

namespace Binding {

namespace {

const Type* FindType(lua_State* L, int index) {
    if (!lua_istable(L, index)) {
        return nullptr;
    }
    PushSlot(L, Slot::ClassTables);
    // The slot's table is already on the stack, so `index` must be absolute: a negative one would
    // now count from the wrong place.
    lua_pushvalue(L, index);
    lua_rawget(L, -2);
    const auto* const info = static_cast<const ClassInfo*>(lua_touserdata(L, -1));
    lua_pop(L, 2);
    return info ? info->type : nullptr;
}

} // namespace

std::string NameOf(ClassInfo& info) {
    if (info.publishOnDemand) {
        // Called for its effect, before the name is read: a collection gets its name while it is
        // being published.
        Catalogue::Get().ScopeOf(LuaState::Main()->Get(), info);
    }
    return info.GetName();
}

Bytes Marshal<Bytes>::Read(lua_State* L, int index) {
    if (lua_type(L, index) == LUA_TSTRING) {
        const std::string_view text = ReadText(L, index);
        return {text.begin(), text.end()};
    }
    const auto* const array = FindObject<Array<std::uint8_t>>(L, index);
    if (!array) {
        ThrowExpected(L, index, "string or byte[]");
    }
    return array->items;
}

bool Marshal<Bytes>::Test(lua_State* L, int index) {
    return lua_type(L, index) == LUA_TSTRING || FindObject<Array<std::uint8_t>>(L, index);
}

void Marshal<Bytes>::Push(lua_State* L, const Bytes& value) {
    PushText(L, {reinterpret_cast<const char*>(value.data()), value.size()});
}

const Type& Marshal<Type>::Read(lua_State* L, int index) {
    const Type* const type = FindType(L, index);
    if (!type) {
        ThrowExpected(L, index, "class of engine objects");
    }
    return *type;
}

bool Marshal<Type>::Test(lua_State* L, int index) {
    return FindType(L, index) != nullptr;
}

bool TestElements(lua_State* L, int index, bool (*test)(lua_State*, int)) {
    // A vector is a table without elements, but no empty array.
    if (!lua_istable(L, index) || FindVectorKind(L, index)) {
        return false;
    }
    bool passed = true;
    // An empty table passes, as no element can fail. Each element is popped again before the next,
    // whatever the outcome.
    for (auto position = static_cast<int>(lua_objlen(L, index)); passed && position > 0;
         --position) {
        lua_rawgeti(L, index, position);
        passed = test(L, lua_gettop(L));
        lua_pop(L, 1);
    }
    return passed;
}

// The offending element must still be on top of the stack, where ReadElements leaves it.
void ThrowBadElement(lua_State* L, int index, int position, const std::string& expected) {
    throw ArgumentError(index, fmt::format("{} expected, got {} at index {}", expected,
                                           DescribeValue(L, lua_gettop(L)), position));
}

} // namespace Binding
