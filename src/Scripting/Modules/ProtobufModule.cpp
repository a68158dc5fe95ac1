// pb.load(descriptorSet), pb.encode(type, table), pb.decode(type, bytes) and pb.enum(type, value).
//
// A message is a table by field name, a repeated field a sequence, a map a table, an enum value its
// name. Decoding fills in defaults; only what can be absent (a message, a member of a oneof, an
// optional field without a default of its own) is nil. Every failure is a Lua error.

#include "Scripting/Binding/Module.h"
#include "Scripting/Modules/ExactInteger.h"
#include "Scripting/Modules/ScriptModules.h"

#include <fmt/core.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>

using namespace Binding;
namespace pb = google::protobuf;
using Field = pb::FieldDescriptor;

namespace {

/// The message types that one Lua state has loaded.
class Schema final : public RefCounted, pb::DescriptorPool::ErrorCollector {
public:
    // Adds a serialized `FileDescriptorSet` to the pool file by file. The library builds a file
    // only once its imports are in the pool, so the set must list those first. When a later file
    // fails, the ones before it stay loaded.
    void Load(std::string_view bytes) {
        pb::FileDescriptorSet set;
        if (!Parse(set, bytes)) {
            throw ArgumentError(1, "not a descriptor set");
        }
        for (const pb::FileDescriptorProto& file : set.file()) {
            if (!pool.BuildFileCollectingErrors(file, this)) {
                // The failed build has called `AddError`, which left its last message in
                // `problem`.
                throw ArgumentError(1, problem);
            }
        }
    }

    // The type belongs to the pool and the prototype to the factory, so the message has to be
    // destroyed before the schema.
    std::unique_ptr<pb::Message> NewMessage(std::string_view name) {
        const pb::Descriptor* const type =
            Require(pool.FindMessageTypeByName(FullName(name)), name);
        return std::unique_ptr<pb::Message>(factory.GetPrototype(type)->New());
    }

    const pb::EnumDescriptor& GetEnum(std::string_view name) const {
        return *Require(pool.FindEnumTypeByName(FullName(name)), name);
    }

    // Gives false for malformed bytes and also for a message whose required fields are not all
    // there.
    static bool Parse(pb::Message& message, std::string_view bytes) {
        // The library would write to stderr what we raise.
        const pb::LogSilencer quiet;
        return message.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()));
    }

private:
    static std::string FullName(std::string_view name) {
        return std::string(name.substr(name.starts_with('.') ? 1 : 0));
    }

    template <class Descriptor>
    static const Descriptor* Require(const Descriptor* found, std::string_view name) {
        if (!found) {
            throw ArgumentError(1, fmt::format("the type '{}' is not loaded", name));
        }
        return found;
    }

    void AddError(const std::string& file, const std::string& element, const pb::Message*,
                  ErrorLocation, const std::string& text) override {
        problem = fmt::format("{}: {}: {}", file, element, text);
    }

    // The factory works on the pool's descriptors. Members are destroyed in reverse order, so it
    // has to stay declared after the pool.
    pb::DescriptorPool pool;
    pb::DynamicMessageFactory factory{&pool};
    std::string problem;
};

// ---- From Lua

/// As deep as the library's parser goes; also the end of a table that contains itself.
constexpr int deepest = 100;

// `FillMessage` turns an `ArgumentError` into this. It is no `ArgumentError` itself, so the
// handlers of the enclosing messages let it pass, and the innermost field is the one that is
// named.
class FieldError : public std::invalid_argument {
public:
    FieldError(const Field& field, std::string_view reason)
        : invalid_argument(
              fmt::format("bad value for the field {} ({})", field.full_name(), reason)) {}
};

// Calls itself through `FillField` and `StoreValue`. `depth` counts the messages down to and
// including this one, so `Encode` starts with 1, and `table` must be an absolute stack position,
// as values are pushed while it is in use.
void FillMessage(lua_State* L, int table, pb::Message& message, int depth);

template <class Integer>
Integer ReadWhole(lua_State* L, int index) {
    const Integer64 value = ReadInteger64(L, index);
    // The same bits can be -1 or 18446744073709551615, depending on `isSigned`. Only the second
    // fits an unsigned 64-bit field, so the range check must be made on the matching type.
    const auto asSigned = static_cast<std::int64_t>(value.bits);
    const bool fits =
        value.isSigned ? std::in_range<Integer>(asSigned) : std::in_range<Integer>(value.bits);
    // `ReadInteger64` gives a whole value, so a Lua number is compared with it to refuse 1.5 and
    // NaN, which equal no whole number. Values of other Lua types skip the comparison.
    const double asNumber = value.ToVariant().To<double>();
    if (!fits || (lua_type(L, index) == LUA_TNUMBER && lua_tonumber(L, index) != asNumber)) {
        throw ArgumentError(index, "not a whole number within the field's range");
    }
    return static_cast<Integer>(value.bits);
}

int ReadEnumNumber(lua_State* L, int index, const Field& field) {
    const bool byName = lua_type(L, index) == LUA_TSTRING;
    const pb::EnumDescriptor& type = *field.enum_type();
    const pb::EnumValueDescriptor* const value =
        byName ? type.FindValueByName(std::string(ReadText(L, index)))
               : type.FindValueByNumber(ReadWhole<int>(L, index));
    // An open enum carries numbers that this build of the schema does not know yet.
    if (!value && (byName || field.file()->syntax() != pb::FileDescriptor::SYNTAX_PROTO3)) {
        throw ArgumentError(index, "not a value of " + type.full_name());
    }
    // Without a descriptor the number itself is what the message stores; that happens only for a
    // numeric value of a proto3 field.
    return value ? value->number() : ReadWhole<int>(L, index);
}

/// Sets a singular field, or appends to a repeated one.
void StoreValue(lua_State* L, int index, pb::Message& message, const Field& field, int depth) {
    using R = pb::Reflection;
    const R& reflection = *message.GetReflection();
    // The setter and the adder for a type have the same signature, so one of the two member
    // pointers is chosen at run time. The value is read before `store` is entered, so a bad one
    // throws with the field untouched.
    const auto store = [&](auto set, auto add, auto value) {
        (reflection.*(field.is_repeated() ? add : set))(&message, &field, std::move(value));
    };
    switch (field.cpp_type()) {
    case Field::CPPTYPE_INT32:
        return store(&R::SetInt32, &R::AddInt32, ReadWhole<std::int32_t>(L, index));
    case Field::CPPTYPE_INT64:
        return store(&R::SetInt64, &R::AddInt64, ReadWhole<std::int64_t>(L, index));
    case Field::CPPTYPE_UINT32:
        return store(&R::SetUInt32, &R::AddUInt32, ReadWhole<std::uint32_t>(L, index));
    case Field::CPPTYPE_UINT64:
        return store(&R::SetUInt64, &R::AddUInt64, ReadWhole<std::uint64_t>(L, index));
    case Field::CPPTYPE_FLOAT: return store(&R::SetFloat, &R::AddFloat, Read<float>(L, index));
    case Field::CPPTYPE_DOUBLE: return store(&R::SetDouble, &R::AddDouble, Read<double>(L, index));
    case Field::CPPTYPE_BOOL: return store(&R::SetBool, &R::AddBool, Read<bool>(L, index));
    case Field::CPPTYPE_ENUM:
        return store(&R::SetEnumValue, &R::AddEnumValue, ReadEnumNumber(L, index, field));
    case Field::CPPTYPE_STRING:
        return store(&R::SetString, &R::AddString, Read<std::string>(L, index));
    // The submessage is created first and then filled, so an empty table still marks the field as
    // present. It counts as one level deeper.
    case Field::CPPTYPE_MESSAGE:
        return FillMessage(L, index,
                           *(field.is_repeated() ? reflection.AddMessage(&message, &field)
                                                 : reflection.MutableMessage(&message, &field)),
                           depth + 1);
    }
}

void RequireTable(lua_State* L, int index) {
    if (!lua_istable(L, index)) {
        ThrowExpected(L, index, "table");
    }
}

/// Calls `visit` with the positions of a copy of each key and of its value.
template <class Visit>
void ForEachPair(lua_State* L, int table, Visit visit) {
    RequireTable(L, table);
    // In each round the stack grows by key, value and the key's copy. Popping two leaves the key
    // itself, from which `lua_next` goes on.
    for (lua_pushnil(L); lua_next(L, table); lua_pop(L, 2)) {
        // Reading a number as a text changes it in place, which would derail the walk.
        lua_pushvalue(L, -2);
        visit(lua_gettop(L), lua_gettop(L) - 1);
    }
}

void FillField(lua_State* L, int index, pb::Message& message, const Field& field, int depth) {
    if (field.is_map()) {
        ForEachPair(L, index, [&](int key, int value) {
            // To reflection a map is a repeated field of entry messages with the fields key and
            // value. For `{sword = 3}` one entry is added, its key set to "sword" and its value to
            // 3. The entry is not a level of nesting of its own, so `depth` stays.
            pb::Message& entry = *message.GetReflection()->AddMessage(&message, &field);
            StoreValue(L, key, entry, *field.message_type()->map_key(), depth);
            StoreValue(L, value, entry, *field.message_type()->map_value(), depth);
        });
    } else if (field.is_repeated()) {
        RequireTable(L, index);
        for (int position = 1, count = static_cast<int>(lua_objlen(L, index)); position <= count;
             ++position) {
            lua_rawgeti(L, index, position);
            StoreValue(L, lua_gettop(L), message, field, depth);
            lua_pop(L, 1);
        }
    } else {
        StoreValue(L, index, message, field, depth);
    }
}

void FillMessage(lua_State* L, int table, pb::Message& message, int depth) {
    if (depth > deepest) {
        throw ArgumentError(table, "messages are nested too deeply");
    }
    const pb::Descriptor& type = *message.GetDescriptor();
    ForEachPair(L, table, [&](int key, int value) {
        // A key such as a boolean or a table has no text. The "?" stands in for it; no field can
        // have that name, so the error below follows.
        const std::string name = lua_isstring(L, key) ? Read<std::string>(L, key) : "?";
        const Field* const field = type.FindFieldByName(name);
        if (!field) {
            throw std::invalid_argument(
                fmt::format("{} has no field '{}'", type.full_name(), name));
        }
        try {
            FillField(L, value, message, *field, depth);
        } catch (const ArgumentError& error) {
            throw FieldError(*field, error.what());
        }
    });
}

// ---- To Lua

void PushMessage(lua_State* L, const pb::Message& message);

// A number without a name goes out as a number, and `ReadEnumNumber` accepts it again for a proto3
// field.
void PushEnumNumber(lua_State* L, const Field& field, int number) {
    const pb::EnumValueDescriptor* const value = field.enum_type()->FindValueByNumber(number);
    value ? PushText(L, value->name()) : lua_pushinteger(L, number);
}

/// `index` counts only for a repeated field.
void PushValue(lua_State* L, const pb::Message& message, const Field& field, int index = 0) {
    using R = pb::Reflection;
    const R& reflection = *message.GetReflection();
    const auto fetch = [&](auto get, auto getRepeated) {
        return field.is_repeated() ? (reflection.*getRepeated)(message, &field, index)
                                   : (reflection.*get)(message, &field);
    };
    switch (field.cpp_type()) {
    case Field::CPPTYPE_INT32: return Push(L, fetch(&R::GetInt32, &R::GetRepeatedInt32));
    case Field::CPPTYPE_INT64:
        // A Lua number holds whole numbers exactly only up to a point: 9007199254740991 goes out
        // as a number, 9007199254740992 as a `Lang.Int64`. The cast keeps the bits, and `true` has
        // them read as signed, so -1 stays -1.
        return PushExactInteger(
            L, static_cast<std::uint64_t>(fetch(&R::GetInt64, &R::GetRepeatedInt64)), true);
    case Field::CPPTYPE_UINT32: return Push(L, fetch(&R::GetUInt32, &R::GetRepeatedUInt32));
    case Field::CPPTYPE_UINT64:
        return PushExactInteger(L, fetch(&R::GetUInt64, &R::GetRepeatedUInt64), false);
    case Field::CPPTYPE_FLOAT: return Push(L, fetch(&R::GetFloat, &R::GetRepeatedFloat));
    case Field::CPPTYPE_DOUBLE: return Push(L, fetch(&R::GetDouble, &R::GetRepeatedDouble));
    case Field::CPPTYPE_BOOL: return Push(L, fetch(&R::GetBool, &R::GetRepeatedBool));
    case Field::CPPTYPE_ENUM:
        return PushEnumNumber(L, field, fetch(&R::GetEnumValue, &R::GetRepeatedEnumValue));
    case Field::CPPTYPE_STRING: return Push(L, fetch(&R::GetString, &R::GetRepeatedString));
    case Field::CPPTYPE_MESSAGE:
        return PushMessage(L, field.is_repeated()
                                  ? reflection.GetRepeatedMessage(message, &field, index)
                                  : reflection.GetMessage(message, &field));
    }
}

void PushRepeated(lua_State* L, const pb::Message& message, const Field& field) {
    const pb::Reflection& reflection = *message.GetReflection();
    const int count = reflection.FieldSize(message, &field);
    lua_createtable(L, field.is_map() ? 0 : count, 0);
    for (int index = 0; index < count; ++index) {
        if (field.is_map()) {
            const pb::Message& entry = reflection.GetRepeatedMessage(message, &field, index);
            PushValue(L, entry, *field.message_type()->map_key());
            // Two 64-bit values are never one table key, but their digits are.
            if (const auto* const large = FindObject<Integer64>(L, -1)) {
                // The text is pushed while the object is still on the stack, which keeps `large`
                // alive, and then takes its place. A key of 5 stays the number 5, but
                // 9007199254740993 becomes its digits.
                PushText(L, large->ToString());
                lua_replace(L, -2);
            }
            PushValue(L, entry, *field.message_type()->map_value());
            lua_rawset(L, -3);
        } else {
            PushValue(L, message, field, index);
            lua_rawseti(L, -2, index + 1);
        }
    }
}

bool IsAbsent(const pb::Message& message, const Field& field) {
    // An unset proto2 field declared with a default of 5 comes out as 5. Inside a oneof it stays
    // nil, so that a script can tell which member is set. Repeated fields and plain proto3 numbers
    // have no presence and are never absent; testing that first also matters because `HasField`
    // must not be asked about a repeated field.
    const bool hasStandIn = field.has_default_value() && !field.containing_oneof();
    return field.has_presence() && !hasStandIn &&
           !message.GetReflection()->HasField(message, &field);
}

void PushMessage(lua_State* L, const pb::Message& message) {
    const pb::Descriptor& type = *message.GetDescriptor();
    lua_createtable(L, 0, type.field_count());
    // Goes through the type's fields, not through those that are set, so that defaults come out
    // too. Extensions and unknown fields are not among them and do not reach the script.
    for (int index = 0; index < type.field_count(); ++index) {
        if (const Field& field = *type.field(index); !IsAbsent(message, field)) {
            field.is_repeated() ? PushRepeated(L, message, field) : PushValue(L, message, field);
            lua_setfield(L, -2, field.name().c_str());
        }
    }
}

// ---- The module's functions; the schema is their upvalue

Schema& SchemaOf(lua_State* L) {
    return *FindObject<Schema>(L, lua_upvalueindex(1));
}

int Load(lua_State* L) {
    SchemaOf(L).Load(ReadText(L, 1));
    return 0;
}

int Encode(lua_State* L) {
    const auto message = SchemaOf(L).NewMessage(ReadText(L, 1));
    FillMessage(L, 2, *message, 1);
    // `SerializeAsString` cannot tell which required fields are missing, so they are checked and
    // listed before it runs.
    if (!message->IsInitialized()) {
        throw ArgumentError(2,
                            "required fields are missing: " + message->InitializationErrorString());
    }
    const pb::LogSilencer quiet;
    PushText(L, message->SerializeAsString());
    return 1;
}

int Decode(lua_State* L) {
    const auto message = SchemaOf(L).NewMessage(ReadText(L, 1));
    if (!Schema::Parse(*message, ReadText(L, 2))) {
        throw ArgumentError(2, "not a valid " + message->GetTypeName());
    }
    // The table is built only once all bytes have parsed, so a script never receives part of a
    // message.
    PushMessage(L, *message);
    return 1;
}

/// A name gives the number and a number the name; nil when the enum has no such value.
int Enum(lua_State* L) {
    const pb::EnumDescriptor& type = SchemaOf(L).GetEnum(ReadText(L, 1));
    if (lua_type(L, 2) == LUA_TSTRING) {
        const auto* const value = type.FindValueByName(Read<std::string>(L, 2));
        value ? lua_pushinteger(L, value->number()) : lua_pushnil(L);
    } else {
        const auto* const value = type.FindValueByNumber(ReadWhole<int>(L, 2));
        value ? PushText(L, value->name()) : lua_pushnil(L);
    }
    return 1;
}

} // namespace

int OpenProtobufModule(lua_State* L) {
    static constexpr luaL_Reg functions[] = {{"load", &Load},
                                             {"encode", &Encode},
                                             {"decode", &Decode},
                                             {"enum", &Enum},
                                             {nullptr, nullptr}};
    lua_newtable(L);
    // `luaL_setfuncs` gives this one object to each function as its upvalue and pops it, which
    // leaves the table on top. What `load` adds is therefore seen by the others.
    Push(L, MakeRef<Schema>());
    luaL_setfuncs(L, functions, 1);
    return 1;
}
