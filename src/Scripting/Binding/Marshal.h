/*
 * Converts values between Lua and C++ by selecting a Marshal specialization at compile time. Plain
 * values, text, enums and vectors each have their own, objects cross as handles, and the primary
 * template boxes a copy of a class that nothing else matches. Optionals, arrays, Rest and Table
 * build on the Marshal of their element, so checks and names compose. Overload choice reaches Test
 * through typeInfoOf before any Read takes place.
 */
#pragma once

#include "Engine/Scene/Routine.h"
#include "Scripting/Binding/ScriptValue.h"
#include "Scripting/Binding/TypeInfo.h"

#include <array>
#include <bit>

/// How each native type crosses to and from Lua. A `Marshal<T>` has:
///
///     Read(L, index)    the checked read; throws
///     Test(L, index)    stricter, and never throws: tells overloads apart
///     Push(L, value)
///     Name()            for the script reference
namespace Binding {

// Declared ahead of its definition, which comes after the object types because it builds on their
// marshalling.
template <class T>
struct Marshal;

// The return type keeps references: objects and records are read as T&, which plain auto would
// turn into a copy.
template <class T>
decltype(auto) Read(lua_State* L, int index) {
    return Marshal<T>::Read(L, index);
}

template <class T>
void Push(lua_State* L, const T& value) {
    Marshal<T>::Push(L, value);
}

// Being inline, it has one address per type in the whole program, and overload choice compares
// these addresses to see whether two parameters are of the same type.
template <class T>
inline constexpr TypeInfo typeInfoOf{&Marshal<T>::Test, &Marshal<T>::Name};

// ---- Plain values

template <int LuaType>
struct PlainMarshal {
    // Compares the exact type, since lua_isnumber would also accept the string "12" and
    // lua_isstring the number 12, and overloads could not be told apart.
    static bool Test(lua_State* L, int index) { return lua_type(L, index) == LuaType; }
};

template <>
struct Marshal<bool> : PlainMarshal<LUA_TBOOLEAN> {
    static bool Read(lua_State* L, int index) { return ReadBoolean(L, index); }
    static void Push(lua_State* L, bool value) { lua_pushboolean(L, value); }
    static std::string Name() { return "boolean"; }
};

// Integers of eight bytes are left out because a Lua number is a double, which holds every whole
// number only up to 2^53. Test does not look at the fraction: 1.5 passes for an integer too, so
// between overloads that differ only in int and double the first one listed wins.
template <class T>
    requires std::is_floating_point_v<T> || (std::is_integral_v<T> && sizeof(T) < 8)
struct Marshal<T> : PlainMarshal<LUA_TNUMBER> {
    static T Read(lua_State* L, int index) {
        if constexpr (std::is_integral_v<T>) {
            return static_cast<T>(WholePart(ReadNumber(L, index)));
        } else {
            return static_cast<T>(ReadNumber(L, index));
        }
    }
    static void Push(lua_State* L, T value) { lua_pushnumber(L, value); }
    static std::string Name() { return std::is_integral_v<T> ? "integer" : "number"; }
};

template <class T>
    requires std::is_integral_v<T> && (sizeof(T) == 8)
struct Marshal<T> {
    // Signed and unsigned types read the same 64 bits; only the cast gives them their meaning.
    static T Read(lua_State* L, int index) { return static_cast<T>(ReadInteger64(L, index).bits); }
    static bool Test(lua_State* L, int index) { return TestInteger64(L, index); }
    static void Push(lua_State* L, T value) {
        // The cast drops the sign, so signedness travels beside the bits: -1 is passed as 2^64 - 1
        // with true.
        PushInteger64(L, static_cast<std::uint64_t>(value), std::is_signed_v<T>);
    }
    static std::string Name() { return "Lang.Int64"; }
};

template <class T>
    requires std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>
struct Marshal<T> {
    // The string_view form makes no copy of its own, so a binding must not keep it beyond the
    // call.
    static T Read(lua_State* L, int index) { return T(ReadText(L, index)); }
    static bool Test(lua_State* L, int index) {
        // Nil counts as text here, so it can select an overload that takes a string.
        return lua_type(L, index) == LUA_TSTRING || IsNil(L, index);
    }
    static void Push(lua_State* L, std::string_view value) { PushText(L, value); }
    static std::string Name() { return "string"; }
};

// Comes in as a string or a byte array's handle but goes out as a string, so a script that gets
// Bytes back holds text and not an array.
template <>
struct Marshal<Bytes> {
    static Bytes Read(lua_State* L, int index);
    static bool Test(lua_State* L, int index);
    static void Push(lua_State* L, const Bytes& value);
    static std::string Name() { return "string"; }
};

template <class T>
    requires std::is_enum_v<T>
struct Marshal<T> {
    static T Read(lua_State* L, int index) { return static_cast<T>(ReadEnum(L, index, Info())); }
    static bool Test(lua_State* L, int index) { return TestEnum(L, index, Info()); }
    static void Push(lua_State* L, T value) { PushEnum(L, {&Info(), static_cast<int>(value)}); }
    static std::string Name() { return NameOf(Info()); }
    // The T() argument is there for its type, by which the compiler finds the enum's own
    // DescribeEnum.
    static const EnumInfo& Info() { return DescribeEnum(T()); }
};

template <class T, VectorKind Kind>
struct VectorMarshal {
    /// A callback's result must be of exactly its kind.
    static constexpr bool strictResult = true;
    static constexpr VectorKind vectorKind = Kind;

    // std::bit_cast compiles only between trivially copyable types of equal size, so a vector type
    // that gains a component fails to build. It does not check the order of the components, which
    // must match on both sides.
    static T Read(lua_State* L, int index) { return std::bit_cast<T>(ReadVector<Kind>(L, index)); }
    static bool Test(lua_State* L, int index) { return IsVector(L, index, Kind); }
    static void Push(lua_State* L, T value) {
        PushVector<Kind>(L, std::bit_cast<VectorComponents<Kind>>(value));
    }
    static std::string Name() { return NameOf(Kind); }
};

template <>
struct Marshal<Vector2> : VectorMarshal<Vector2, VectorKind::Vector2> {};
template <>
struct Marshal<Vector3> : VectorMarshal<Vector3, VectorKind::Vector3> {};
template <>
struct Marshal<Vector4> : VectorMarshal<Vector4, VectorKind::Vector4> {};
template <>
struct Marshal<Quaternion> : VectorMarshal<Quaternion, VectorKind::Quaternion> {};
template <>
struct Marshal<Color> : VectorMarshal<Color, VectorKind::Color> {};

template <>
struct Marshal<Variant> {
    static Variant Read(lua_State* L, int index) { return ReadVariant(L, index); }
    // Fits everything, so an overload that takes a Variant must be listed after those that take
    // something narrower in the same place: the choice stops at the first that passes.
    static bool Test(lua_State*, int) { return true; }
    static void Push(lua_State* L, const Variant& value) { PushVariant(L, value); }
    static std::string Name() { return "any"; }
};

template <class T>
struct Marshal<std::optional<T>> {
    static std::optional<T> Read(lua_State* L, int index) {
        // Nil is caught before the inner Read, which may refuse it, as the one of LuaValue does.
        return IsNil(L, index) ? std::nullopt : std::optional<T>(Marshal<T>::Read(L, index));
    }
    static bool Test(lua_State* L, int index) {
        return IsNil(L, index) || Marshal<T>::Test(L, index);
    }
    static void Push(lua_State* L, const std::optional<T>& value) {
        // An empty optional still pushes one value, so the number of results stays the same.
        value ? Marshal<T>::Push(L, *value) : lua_pushnil(L);
    }
    static std::string Name() { return Marshal<T>::Name() + "?"; }
};

/// A Lua function or table itself, for a binding that works on it. Never nil.
template <int LuaType>
struct LuaValue {
    Ref<LuaRef> reference;
};
using LuaFunction = LuaValue<LUA_TFUNCTION>;
using LuaTable = LuaValue<LUA_TTABLE>;

template <int LuaType>
struct Marshal<LuaValue<LuaType>> : PlainMarshal<LuaType> {
    static LuaValue<LuaType> Read(lua_State* L, int index) {
        // Test refuses nil, but Read can be reached without it, when overload choice had nothing
        // to compare.
        if (IsNil(L, index)) {
            ThrowExpected(L, index, Name());
        }
        return {ReadReference(L, index, LuaType)};
    }
    static void Push(lua_State* L, const LuaValue<LuaType>& value) { value.reference->Push(L); }
    static std::string Name() { return LuaType == LUA_TTABLE ? "table" : "function"; }
};

/// A class table, as in `object:AddComponent(ResourceNode)`.
template <>
struct Marshal<Type> {
    // With Read and no Push, a class can be a parameter but not a result.
    static const Type& Read(lua_State* L, int index);
    static bool Test(lua_State* L, int index);
    static std::string Name() { return "table"; }
};

// ---- Objects

/// A class that is held by reference. Any other class is a value record.
template <class T>
concept ObjectClass = std::is_base_of_v<RefCounted, T> || std::is_abstract_v<T>;

/// The class's name in the script reference.
std::string NameOf(ClassInfo& info);

template <class T>
struct ObjectMarshal {
    /// Null for nil and for a destroyed object.
    static T* ReadNullable(lua_State* L, int index) {
        if constexpr (std::is_base_of_v<RefCounted, T>) {
            const Box* const box = FindBox(L, index);
            // The short way: a box whose class is known to be a T needs no further lookup, and the
            // static_cast relies on that check. Everything else, nil included, is left to
            // ReadObject.
            return static_cast<T*>(box && box->info->IsKnownAs(classOf<T>)
                                       ? box->Get()
                                       : ReadObject(L, index, classOf<T>));
        } else {
            // T is an interface outside the RefCounted hierarchy here, so a static_cast from the
            // root would not compile and the object is asked at run time.
            return dynamic_cast<T*>(ReadObject(L, index, classOf<T>));
        }
    }
    static bool Test(lua_State* L, int index) { return TestObject(L, index, classOf<T>); }
    static std::string Name() { return NameOf(classOf<T>); }
};

template <class T>
void PushRoot(lua_State* L, const RefCounted* root) {
    // A collection is pushed with the class of its static type; for other objects the choice of
    // class is left to PushObject.
    if constexpr (isCollection<T>) {
        PushObject(L, const_cast<RefCounted*>(root), &classOf<T>);
    } else {
        PushObject(L, const_cast<RefCounted*>(root));
    }
}

template <ObjectClass T>
struct Marshal<T> : ObjectMarshal<T> {
    static T& Read(lua_State* L, int index) {
        T* const object = ObjectMarshal<T>::ReadNullable(L, index);
        // A reference cannot be null, so nil and destroyed objects end here. A binding that wants
        // to accept them takes a pointer, a Handle or a Ref.
        if (!object) {
            ThrowNullReference();
        }
        return *object;
    }
    static void Push(lua_State* L, const T& object) { PushRoot<T>(L, &object); }
};

// Const is stripped for the class lookup, so `const T*` and `T*` share one class and one name.
template <class T>
struct Marshal<T*> : ObjectMarshal<std::remove_const_t<T>> {
    static_assert(ObjectClass<T>, "a pointer must point to an object");
    static T* Read(lua_State* L, int index) { return Marshal::ReadNullable(L, index); }
    static void Push(lua_State* L, T* object) { PushRoot<std::remove_const_t<T>>(L, object); }
};

/// Pushing needs nothing of `T`, so a callback type may name a class that is only declared.
template <template <class> class Holder, class T>
struct HolderMarshal : ObjectMarshal<std::remove_const_t<T>> {
    static Holder<T> Read(lua_State* L, int index) {
        if constexpr (std::is_base_of_v<RefCounted, T>) {
            return Holder<T>(HolderMarshal::ReadNullable(L, index));
        } else {
            // A holder is built from the root object, which an interface pointer does not give.
            // The root is therefore held first, as Object for a Handle and as RefCounted for a
            // Ref, and As then converts the holder to the interface.
            auto* const root = ReadObject(L, index, classOf<std::remove_const_t<T>>);
            using Root = std::conditional_t<isHandle<Holder<T>>, Object, RefCounted>;
            return Holder<Root>(dynamic_cast<Root*>(root)).template As<T>();
        }
    }
    static void Push(lua_State* L, const Holder<T>& object) {
        PushRoot<std::remove_const_t<T>>(L, object.GetRoot());
    }
};

template <class T>
struct Marshal<Handle<T>> : HolderMarshal<Handle, T> {};
template <class T>
struct Marshal<Ref<T>> : HolderMarshal<Ref, T> {};

/// A value record: the handle holds a copy of its own.
template <class T>
struct Marshal : ObjectMarshal<Boxed<T>> {
    // Whatever is no class and matched no specialization ends here, at compile time.
    static_assert(std::is_class_v<T>, "this type cannot cross to Lua");
    static constexpr bool isRecord = true;

    // The reference points into the box behind the script's handle: a binding that writes through
    // it changes the script's record, and one that wants to keep the value must copy it.
    static T& Read(lua_State* L, int index) { return Marshal<Boxed<T>>::Read(L, index).value; }
    static bool Test(lua_State* L, int index) { return FindObject<Boxed<T>>(L, index); }
    static void Push(lua_State* L, const T& value) {
        // Each push boxes a new copy, so later changes on the native side do not show in the
        // script's record.
        PushNewObject(L, MakeRef<Boxed<T>>(value), classOf<Boxed<T>>);
    }
};

template <>
struct Marshal<Routine> : ObjectMarshal<Routine::State> {
    static Routine Read(lua_State* L, int index) {
        // Nil is let through and gives a Routine around a null state.
        return Routine(Ref<Routine::State>(ReadNullable(L, index)));
    }
    static void Push(lua_State* L, const Routine& routine) {
        PushObject(L, routine.GetState().Get());
    }
};

// ---- Arrays: a table or an array's handle comes in, a handle goes out

/// Whether the value is a table whose elements all pass `test`.
bool TestElements(lua_State* L, int index, bool (*test)(lua_State*, int));
[[noreturn]] void ThrowBadElement(lua_State* L, int index, int position,
                                  const std::string& expected);

template <class T>
std::vector<T> ReadElements(lua_State* L, int index) {
    std::vector<T> items;
    const int count = static_cast<int>(lua_objlen(L, index));
    for (int position = 1; position <= count; ++position) {
        lua_rawgeti(L, index, position);
        const int element = lua_gettop(L);
        // Tested before it is read so that the error can name the place in the table: {1, 2, "x"}
        // read as integers fails at index 3. Being strict, Test also refuses "3" there.
        if (!Marshal<T>::Test(L, element)) {
            ThrowBadElement(L, index, position, Marshal<T>::Name());
        }
        items.push_back(Marshal<T>::Read(L, element));
        // Keeps the stack level, which would otherwise grow by one slot per element.
        lua_pop(L, 1);
    }
    return items;
}

template <class T>
struct Marshal<Ref<Array<T>>> : HolderMarshal<Ref, Array<T>> {
    static Ref<Array<T>> Read(lua_State* L, int index) {
        // A table is copied into a new array, so what the binding writes to it does not reach the
        // script's table. A handle gives the very array that the script holds, and changes to that
        // are seen.
        if (lua_istable(L, index)) {
            return MakeRef<Array<T>>(ReadElements<T>(L, index));
        }
        return Ref<Array<T>>(Marshal::ReadNullable(L, index));
    }
    static bool Test(lua_State* L, int index) {
        return TestObject(L, index, classOf<Array<T>>) || TestElements(L, index, &Marshal<T>::Test);
    }
};

/// A copy in either direction; nil is empty.
template <class T>
struct Marshal<std::vector<T>> : Marshal<Ref<Array<T>>> {
    static std::vector<T> Read(lua_State* L, int index) {
        if (lua_istable(L, index)) {
            return ReadElements<T>(L, index);
        }
        const Array<T>* const array = Marshal::ReadNullable(L, index);
        return array ? array->items : std::vector<T>();
    }
    // Accepts whatever has begin and end, so a span or another container can be pushed without
    // first becoming a vector.
    template <class Items>
    static void Push(lua_State* L, const Items& items) {
        static_assert(!std::is_pointer_v<T>, "an array outlives the call: use Handle or Ref");
        PushNewObject(L, MakeRef<Array<T>>(std::vector<T>(items.begin(), items.end())),
                      classOf<Array<T>>);
    }
};

// Read is inherited and returns a std::vector, so the caller must keep that vector alive for as
// long as it uses the span.
template <class T>
struct Marshal<std::span<const T>> : Marshal<std::vector<T>> {};

/// As the last parameter: every remaining argument.
template <class T>
struct Rest : std::vector<T> {};

template <class T>
struct Marshal<Rest<T>> {
    static Rest<T> Read(lua_State* L, int index) {
        Rest<T> rest;
        // The top is taken once, before the loop. From index 3 with five values it reads 3, 4 and
        // 5; with only two values the loop does not run and the result is empty.
        for (const int last = lua_gettop(L); index <= last; ++index) {
            rest.push_back(Marshal<T>::Read(L, index));
        }
        return rest;
    }
    // Tests a single argument, as overload choice calls it once for each position that falls on
    // the last parameter.
    static bool Test(lua_State* L, int index) { return Marshal<T>::Test(L, index); }
    static std::string Name() { return Marshal<T>::Name(); }
};

/// As a result: a plain Lua table, from 1.
template <class T>
struct Table {
    std::vector<T> items;
};

template <class T>
struct Marshal<Table<T>> {
    static void Push(lua_State* L, const Table<T>& table) {
        lua_createtable(L, static_cast<int>(table.items.size()), 0);
        // The position is raised before it is used, so items 7 and 9 land at 1 and 2. lua_rawseti
        // pops the value, which leaves the table on top for the next round.
        for (int position = 0; const T& item : table.items) {
            Marshal<T>::Push(L, item);
            lua_rawseti(L, -2, ++position);
        }
    }
    static std::string Name() { return Marshal<T>::Name() + "[]"; }
};

// ---- Callbacks

template <class TypedCallback>
inline constinit CallbackType callbackTypeOf{typeid(TypedCallback)};

// The path is part of the type, so two callbacks with the same signature but different paths have
// separate descriptors.
template <class Signature, CallbackName Path>
struct Marshal<Callback<Signature, Path>> {
    using T = Callback<Signature, Path>;

    static T Read(lua_State* L, int index) { return T(ReadCallback(L, index, callbackTypeOf<T>)); }
    static bool Test(lua_State* L, int index) { return TestCallback(L, index, callbackTypeOf<T>); }
    static void Push(lua_State* L, const T& value) {
        PushCallback(L, value.GetList(), callbackTypeOf<T>);
    }
    static std::string Name() { return callbackTypeOf<T>.GetName(); }
};

} // namespace Binding
