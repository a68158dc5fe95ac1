#pragma once

#include "Scripting/Binding/Box.h"
#include "Scripting/DelegateFactory.h"

/// The handles that stand for values rather than objects: enum values, 64-bit integers, callbacks
/// and event tokens. All are immutable.
namespace Binding {

class ScriptValue : public RefCounted {
public:
    virtual std::string GetTypeName() const = 0;
    /// What `==` gives for two different handles.
    virtual bool Equals(const ScriptValue&) const { return false; }
};

class EnumValue final : public ScriptValue {
public:
    explicit EnumValue(Variant::Enum value) : value(value) {}

    std::string GetTypeName() const override;
    std::string ToString() const override { return value.info->NameOf(value.value); }

    const Variant::Enum value;
};

bool TestEnum(lua_State* L, int index, const EnumInfo& info);
/// A handle of that enum; a number too, unless the enum has a table and does not allow numbers.
int ReadEnum(lua_State* L, int index, const EnumInfo& info);
/// Pushes the value's one handle.
void PushEnum(lua_State* L, Variant::Enum value);
std::string NameOf(const EnumInfo& info);

/// Arithmetic wraps, and is unsigned when either operand is.
class Integer64 final : public ScriptValue {
public:
    Integer64(std::uint64_t bits, bool isSigned) : bits(bits), isSigned(isSigned) {}

    std::string GetTypeName() const override { return "Lang.Int64"; }
    std::string ToString() const override { return ToVariant().ToString(); }
    bool Equals(const ScriptValue& other) const override;
    Variant ToVariant() const;

    const std::uint64_t bits;
    const bool isSigned;
};

bool TestInteger64(lua_State* L, int index);
/// A 64-bit value, a number, or a string of digits.
Integer64 ReadInteger64(lua_State* L, int index);
void PushInteger64(lua_State* L, std::uint64_t bits, bool isSigned);

class CallbackValue final : public ScriptValue {
public:
    CallbackValue(const CallbackType& type, CallbackList list)
        : type(type), list(std::move(list)) {}

    std::string GetTypeName() const override { return type.GetName(); }
    std::string ToString() const override { return GetTypeName(); }
    bool Equals(const ScriptValue& other) const override;

    const CallbackType& type;
    const CallbackList list;
};

/// Nil or a callback of exactly that type; never a bare function.
bool TestCallback(lua_State* L, int index, const CallbackType& type);
/// Those, or a function.
CallbackList ReadCallback(lua_State* L, int index, const CallbackType& type);
void PushCallback(lua_State* L, const CallbackList& list, const CallbackType& type);
/// The body of every callback constructor function: (function) or (function, self).
int ConstructCallback(lua_State* L, const CallbackType& type);

/// What reading an event gives. `+` and `-` make a request of it, which the event's setter takes.
class EventToken final : public ScriptValue {
public:
    enum class Request { None, Add, Remove };

    explicit EventToken(const CallbackType& type, Request request = Request::None,
                        CallbackList list = {})
        : type(type), request(request), list(std::move(list)) {}

    std::string GetTypeName() const override { return "event"; }
    std::string ToString() const override { return "event of " + type.GetName(); }

    const CallbackType& type;
    const Request request;
    const CallbackList list;
};

/// `event` after the request at `index`. Throws for a value that is no token of its type.
CallbackList ApplyEventRequest(lua_State* L, int index, CallbackList event,
                               const CallbackType& type, const ClassInfo& owner);

} // namespace Binding
