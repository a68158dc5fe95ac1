/*
 * Carries enum values, 64-bit integers, callbacks and event requests between the Lua stack and
 * C++. Reads look for a handle of the expected type first and fall back to plain Lua values where
 * those are allowed; what fits neither is refused by a C++ exception. Pushes wrap the value in a
 * new handle, except that enum handles are kept in a table for each enum and reused. Enums and
 * callback types are told apart by the address of their descriptor, so each needs one lasting
 * descriptor.
 */
#include "Scripting/Binding/ScriptValue.h"

#include "Scripting/Binding/Boundary.h"
#include "Scripting/Binding/Catalogue.h"

#include <fmt/core.h>

#include <charconv>

namespace Binding {

namespace {

// Null also for a handle of another enum, so two enums that share a number are never mixed up.
const EnumValue* FindEnumValue(lua_State* L, int index, const EnumInfo& info) {
    const Box* const box = FindBox(L, index);
    const auto* const found = box && box->info == &classOf<EnumValue>
                                  ? static_cast<const EnumValue*>(box->Get())
                                  : nullptr;
    return found && found->value.info == &info ? found : nullptr;
}

// Tests the exact Lua type, so a string such as "3" does not pass. An enum that the catalogue does
// not know accepts numbers, as a script has no names for its values.
bool IsNumberFor(lua_State* L, int index, const EnumInfo& info) {
    if (lua_type(L, index) != LUA_TNUMBER) {
        return false;
    }
    const Scope* const scope = Catalogue::Get().Find(info);
    return !scope || scope->acceptsNumbers;
}

/// Pushes the enum's table of number to handle. It is weak, so unnamed values do not pile up.
void PushHandlesOf(lua_State* L, const EnumInfo& info) {
    void* const key = const_cast<EnumInfo*>(&info);
    PushSlot(L, Slot::EnumHandles);
    lua_pushlightuserdata(L, key);
    lua_rawget(L, -2);
    if (IsNil(L, -1)) {
        lua_pop(L, 1);
        PushWeakTable(L);
        lua_pushlightuserdata(L, key);
        lua_pushvalue(L, -2);
        lua_rawset(L, -4);
    }
    // Drops the slot's table from beneath, so just the enum's own table is left on the stack.
    lua_replace(L, -2);
}

// Takes the text only if all of it is one number in range: "12a", an empty text and an overflow
// give nothing.
template <class Integer>
std::optional<Integer64> Parse(std::string_view text) {
    Integer value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return Integer64(static_cast<std::uint64_t>(value), std::is_signed_v<Integer>);
}

const CallbackValue* FindCallback(lua_State* L, int index, const CallbackType& type) {
    const auto* const found = FindObject<CallbackValue>(L, index);
    return found && &found->type == &type ? found : nullptr;
}

} // namespace

std::string EnumValue::GetTypeName() const {
    return NameOf(*value.info);
}

bool TestEnum(lua_State* L, int index, const EnumInfo& info) {
    return FindEnumValue(L, index, info) || IsNumberFor(L, index, info);
}

int ReadEnum(lua_State* L, int index, const EnumInfo& info) {
    if (const EnumValue* const found = FindEnumValue(L, index, info)) {
        return found->value.value;
    }
    // Nil is caught before the number test, so it is reported as a null reference rather than as a
    // wrong type.
    if (IsNil(L, index)) {
        ThrowNullReference();
    }
    if (!IsNumberFor(L, index, info)) {
        ThrowExpected(L, index, NameOf(info));
    }
    return static_cast<int>(WholePart(ReadNumber(L, index)));
}

// EnumValue keeps the default Equals, which is false for two handles, so equality in scripts rests
// on the reuse here. The entry is weak: once a script drops the handle it may be collected, and
// the next push makes another.
void PushEnum(lua_State* L, Variant::Enum value) {
    PushHandlesOf(L, *value.info);
    lua_rawgeti(L, -1, value.value);
    if (IsNil(L, -1)) {
        lua_pop(L, 1);
        PushNewObject(L, MakeRef<EnumValue>(value), classOf<EnumValue>);
        lua_pushvalue(L, -1);
        lua_rawseti(L, -3, value.value);
    }
    lua_replace(L, -2);
}

std::string NameOf(const EnumInfo& info) {
    const Scope* const scope = Catalogue::Get().Find(info);
    return scope ? scope->path : "integer";
}

// Compares the bits and not the signedness, so a signed -1 equals an unsigned
// 18446744073709551615.
bool Integer64::Equals(const ScriptValue& other) const {
    const auto* const twin = dynamic_cast<const Integer64*>(&other);
    return twin && twin->bits == bits;
}

Variant Integer64::ToVariant() const {
    return isSigned ? Variant(static_cast<std::int64_t>(bits)) : Variant(bits);
}

bool TestInteger64(lua_State* L, int index) {
    return lua_type(L, index) == LUA_TNUMBER || FindObject<Integer64>(L, index);
}

Integer64 ReadInteger64(lua_State* L, int index) {
    if (const auto* const found = FindObject<Integer64>(L, index)) {
        return *found;
    }
    if (lua_type(L, index) == LUA_TNUMBER) {
        const double number = lua_tonumber(L, index);
        // Doubles from 2^63 up to, but not including, 2^64 fit only the unsigned type, so they are
        // converted directly and marked unsigned.
        if (number >= 0x1p63 && number < 0x1p64) {
            return {static_cast<std::uint64_t>(number), false};
        }
        return {static_cast<std::uint64_t>(WholePart(number)), true};
    }
    if (lua_type(L, index) == LUA_TSTRING) {
        const std::string_view text = ReadText(L, index);
        // Signed goes first, so "42" becomes signed; "18446744073709551615" overflows that parse
        // and is taken by the unsigned one. Digits are parsed as text and never pass through a
        // double, which would round beyond 2^53.
        for (const auto parse : {&Parse<std::int64_t>, &Parse<std::uint64_t>}) {
            if (const std::optional<Integer64> parsed = parse(text)) {
                return *parsed;
            }
        }
    }
    ThrowExpected(L, index, "64-bit integer");
}

void PushInteger64(lua_State* L, std::uint64_t bits, bool isSigned) {
    PushNewObject(L, MakeRef<Integer64>(bits, isSigned), classOf<Integer64>);
}

// The same list under two callback types is not equal.
bool CallbackValue::Equals(const ScriptValue& other) const {
    const auto* const twin = dynamic_cast<const CallbackValue*>(&other);
    return twin && &twin->type == &type && twin->list == list;
}

bool TestCallback(lua_State* L, int index, const CallbackType& type) {
    return IsNil(L, index) || FindCallback(L, index, type);
}

CallbackList ReadCallback(lua_State* L, int index, const CallbackType& type) {
    if (lua_isfunction(L, index)) {
        // A bare function gives a target with neither self nor owner.
        return DelegateFactory::CreateDelegate(type, {MakeRef<LuaRef>(L, index)});
    }
    if (const CallbackValue* const found = FindCallback(L, index, type)) {
        return found->list;
    }
    if (!IsNil(L, index)) {
        ThrowExpected(L, index, type.GetName());
    }
    return {};
}

void PushCallback(lua_State* L, const CallbackList& list, const CallbackType& type) {
    if (list) {
        PushNewObject(L, MakeRef<CallbackValue>(type, list), classOf<CallbackValue>);
    } else {
        lua_pushnil(L);
    }
}

int ConstructCallback(lua_State* L, const CallbackType& type) {
    ScriptTarget target;
    // Counts arguments instead of testing for nil: (f, nil) still passes a self, and
    // ScriptCallback then pushes nil as the first argument. A nil function is accepted and leaves
    // the target empty, while a call with no arguments throws, because a missing value is not nil.
    target.withSelf = lua_gettop(L) > 1;
    target.function = ReadReference(L, 1, LUA_TFUNCTION);
    if (target.withSelf) {
        target.self = ReadReference(L, 2, LUA_TTABLE);
    }
    PushCallback(L, DelegateFactory::CreateDelegate(type, target), type);
    return 1;
}

// Works on its own copy of the list and returns it, so the caller has to store the result. A token
// without a request, as in assigning an event to itself, gives the list back unchanged.
CallbackList ApplyEventRequest(lua_State* L, int index, CallbackList event,
                               const CallbackType& type, const ClassInfo& owner) {
    const auto* const token = FindObject<EventToken>(L, index);
    if (!token || &token->type != &type) {
        throw std::invalid_argument(fmt::format(
            "The event '{0}.{1}' can only appear on the left hand side of += or -= when "
            "used outside of the type '{0}'",
            owner.GetName(), GetAccessorName(L)));
    }
    if (token->request == EventToken::Request::Add) {
        event.Add(token->list);
    } else if (token->request == EventToken::Request::Remove) {
        event.Remove(token->list);
    }
    return event;
}

} // namespace Binding
