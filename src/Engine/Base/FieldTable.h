#pragma once

#include "Engine/Base/Asset.h"
#include "Engine/Base/Authored.h"
#include "Engine/Base/Collections.h"
#include "Engine/Base/Type.h"
#include "Engine/Base/Variant.h"

#include <concepts>
#include <deque>
#include <limits>
#include <unordered_map>

inline namespace Engine {

/// Stands in the source file of every class that has `DECLARE_TYPE`, and opens its field table:
///
///     DEFINE_TYPE(Radar) {
///         table.Field<&Radar::range>("range").Method<&Radar::Ping>("Ping");
///     }
#define DEFINE_TYPE(Class)                                                                         \
    const Engine::Type Class::staticType = Engine::MakeType<Class>(#Class);                        \
    void Class::Describe([[maybe_unused]] Engine::FieldTable<Class>& table)

class Component;
struct AnimationCurve;
struct Bounds;
struct Rect;
struct RectOffset;

/// While a tree is copied: which copy stands for which original.
class CopyMap {
public:
    void Add(const Object& original, Object& copy);

    /// Empty when `original` lies outside the tree.
    Handle<Object> Find(const Object* original) const;

private:
    std::unordered_map<const Object*, Object*> copies;
};

/// The authored fields of a class or a record; loading and copying both follow it.
///
/// A field is a boolean, a number, a text, an enum with `ENUM_NAMES`, a maths value, a `Ref` to an
/// asset, a `Handle`, a record, or an optional, vector, text-keyed map, `Ref<Array>` or `Ref<List>`
/// of those. A record, held by value or by `Ref`, has `static void Describe(FieldTable<Record>&)`.
/// Any other copyable type can be a field through an overload of `ReadAuthored` beside it.
template <class T>
class FieldTable {
public:
    template <auto Member>
    FieldTable& Field(std::string_view name, std::string_view label = {});

    /// Lets messages and animation events reach a method that takes nothing, or one value that a
    /// `Variant` converts to. A method that returns a `Routine` is started.
    template <auto Member>
    FieldTable& Method(std::string_view name);

    /// The callbacks that the object holds for others, which its end lets go of at once: each a
    /// `Callback`, or a `Ref` to what has `RemoveAllListeners` (a `UIEvent`), or a list of those.
    /// They are neither authored nor copied. A component's bindings publish no other callbacks.
    template <auto... Member>
    FieldTable& Callbacks();

    /// Adding a `T` to a scene object first adds an `Other`, when it has none.
    template <class Other>
    FieldTable& Requires() {
        members.requirements.push_back(&TypeOf<Other>());
        return *this;
    }

    static Members Collect() {
        FieldTable table;
        T::Describe(table);
        return std::move(table.members);
    }

private:
    using Root = std::conditional_t<std::is_base_of_v<Object, T>, Object, T>;

    Members members;
};

// Vectors are lists of numbers. A rotation may be three Euler angles, a colour "#rrggbb[aa]". A
// rectangle is [x, y, width, height], offsets are [left, right, top, bottom], bounds are
// [centre, size], and a curve is a list of [time, value] or [time, value, in, out].
void ReadAuthored(Vector2& value, const Authored& source);
void ReadAuthored(Vector3& value, const Authored& source);
void ReadAuthored(Vector4& value, const Authored& source);
void ReadAuthored(Quaternion& value, const Authored& source);
void ReadAuthored(Color& value, const Authored& source);
void ReadAuthored(Color32& value, const Authored& source);
void ReadAuthored(Rect& value, const Authored& source);
void ReadAuthored(RectOffset& value, const Authored& source);
void ReadAuthored(Bounds& value, const Authored& source);
void ReadAuthored(AnimationCurve& value, const Authored& source);

// The same forms written, as JSON text appended to `json`; a colour as a list of four.
void WriteAuthored(const Vector2& value, std::string& json);
void WriteAuthored(const Vector3& value, std::string& json);
void WriteAuthored(const Vector4& value, std::string& json);
void WriteAuthored(const Quaternion& value, std::string& json);
void WriteAuthored(const Color& value, std::string& json);
void WriteAuthored(const Color32& value, std::string& json);
void WriteAuthored(const Rect& value, std::string& json);
void WriteAuthored(const RectOffset& value, std::string& json);
void WriteAuthored(const Bounds& value, std::string& json);
void WriteAuthored(const AnimationCurve& value, std::string& json);

namespace Fields {

template <class V>
concept Record =
    !std::is_base_of_v<Object, V> && requires(FieldTable<V>& table) { V::Describe(table); };

template <class V, template <class...> class Template>
inline constexpr bool isA = false;
template <template <class...> class Template, class... Args>
inline constexpr bool isA<Template<Args...>, Template> = true;

template <class V>
using Pointee = std::remove_pointer_t<decltype(std::declval<V>().Get())>;

template <Record V>
const Members& MembersOf() {
    static const Members members = FieldTable<V>::Collect();
    return members;
}

void ReadRecord(const Members& members, void* record, const Authored& source);

template <class V>
void Read(V& value, const Authored& source) {
    if constexpr (std::is_same_v<V, bool>) {
        value = source.AsBool();
    } else if constexpr (std::is_same_v<V, float>) {
        value = source.AsFloat();
    } else if constexpr (std::is_same_v<V, double>) {
        value = source.AsNumber();
    } else if constexpr (std::is_integral_v<V>) {
        static_assert(std::numeric_limits<V>::digits < 64);
        value = static_cast<V>(
            source.AsInteger(std::numeric_limits<V>::min(), std::numeric_limits<V>::max()));
    } else if constexpr (std::is_same_v<V, std::string>) {
        value = source.AsText();
    } else if constexpr (requires { ReadAuthored(value, source); }) {
        ReadAuthored(value, source);
    } else if constexpr (std::is_enum_v<V>) {
        value = static_cast<V>(source.AsEnum(DescribeEnum(value)));
    } else if constexpr (isHandle<V>) {
        value = source.AsObject(TypeOf<Pointee<V>>()).template As<Pointee<V>>();
    } else if constexpr (isRef<V>) {
        using P = Pointee<V>;
        if constexpr (std::is_base_of_v<Object, P>) {
            value = source.AsObject(TypeOf<P>()).template As<P>();
        } else if (value = source.IsNull() ? nullptr : MakeRef<P>(); value) {
            Read(*value, source);
        }
    } else if constexpr (isA<V, std::optional>) {
        source.IsNull() ? value.reset() : Read(value.emplace(), source);
    } else if constexpr (isA<V, std::vector>) {
        value.clear();
        for (const Authored& authored : source.GetItems()) {
            typename V::value_type item{};
            Read(item, authored);
            value.push_back(std::move(item));
        }
    } else if constexpr (isA<V, std::map>) {
        value.clear();
        for (const auto& [key, authored] : source.GetMembers()) {
            Read(value[key], authored);
        }
    } else if constexpr (isA<V, Array> || isA<V, List>) {
        Read(value.items, source);
    } else {
        static_assert(Record<V>, "this type cannot be authored");
        ReadRecord(MembersOf<V>(), &value, source);
    }
}

template <class V>
void Copy(V& to, const V& from, const CopyMap& copies) {
    if constexpr (isHandle<V>) {
        const Handle<Object> copy = copies.Find(from.GetRoot());
        to = copy ? copy.As<Pointee<V>>() : from;
    } else if constexpr (isRef<V>) {
        if constexpr (std::is_base_of_v<Object, Pointee<V>>) {
            to = from;
        } else if (to = from ? MakeRef<Pointee<V>>() : nullptr; to) {
            Copy(*to, *from, copies);
        }
    } else if constexpr (isA<V, std::optional>) {
        from ? Copy(to.emplace(), *from, copies) : to.reset();
    } else if constexpr (isA<V, std::vector> && !std::is_same_v<V, std::vector<bool>>) {
        to = V(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) {
            Copy(to[i], from[i], copies);
        }
    } else if constexpr (isA<V, std::map>) {
        to.clear();
        for (const auto& [key, item] : from) {
            Copy(to[key], item, copies);
        }
    } else if constexpr (isA<V, Array> || isA<V, List>) {
        Copy(to.items, from.items, copies);
    } else if constexpr (Record<V>) {
        MembersOf<V>().CopyFields(&to, &from, copies);
    } else {
        to = from;
    }
}

/// Tells a member apart by its pointer, also where a derived class names it.
template <auto Member>
inline constexpr char memberKey = 0;

/// Lets go of every function that `value` holds.
template <class V>
void Drop(V& value) {
    // A const `Ref` still reaches a mutable event.
    using U = std::remove_const_t<V>;
    if constexpr (requires { value.RemoveAllListeners(); }) {
        value.RemoveAllListeners();
    } else if constexpr (isRef<U>) {
        if (value) {
            Drop(*value);
        }
    } else if constexpr (isA<U, Array> || isA<U, List>) {
        Drop(value.items);
    } else if constexpr (isA<U, std::vector> || isA<U, std::deque>) {
        for (auto& item : value) {
            Drop(item);
        }
    } else if constexpr (isA<U, std::map>) {
        for (auto& [key, item] : value) {
            Drop(item);
        }
    } else {
        static_assert(
            requires { value.GetList(); }, "this member holds no callbacks");
        value = nullptr;
    }
}

template <class V>
void ReadErased(void* value, const Authored& source) {
    Read(*static_cast<V*>(value), source);
}

/// Floats in their shortest form; what is not finite is null.
void WriteNumber(float value, std::string& json);
void WriteNumber(double value, std::string& json);
void WriteNumber(std::int64_t value, std::string& json);
void WriteText(std::string_view text, std::string& json);
void WriteRecord(const Members& members, const void* record, std::string& json);

template <class V>
void Write(const V& value, std::string& json);

template <class Items>
void WriteList(const Items& items, std::string& json) {
    json += '[';
    bool first = true;
    // By value type, so that the items of a vector<bool> are booleans.
    for (const typename Items::value_type& item : items) {
        json += std::exchange(first, false) ? "" : ",";
        Write(item, json);
    }
    json += ']';
}

/// What `Read` takes back, apart from references to objects and assets, which only their file can
/// resolve: they are written as null, and so are values of a type that has a reader of its own but
/// no writer.
template <class V>
void Write(const V& value, std::string& json) {
    if constexpr (std::is_same_v<V, bool>) {
        json += value ? "true" : "false";
    } else if constexpr (std::is_floating_point_v<V>) {
        WriteNumber(value, json);
    } else if constexpr (std::is_integral_v<V>) {
        WriteNumber(static_cast<std::int64_t>(value), json);
    } else if constexpr (std::is_same_v<V, std::string>) {
        WriteText(value, json);
    } else if constexpr (requires { WriteAuthored(value, json); }) {
        WriteAuthored(value, json);
    } else if constexpr (std::is_enum_v<V>) {
        WriteText(DescribeEnum(value).NameOf(static_cast<int>(value)), json);
    } else if constexpr (isRef<V>) {
        if constexpr (std::is_base_of_v<Object, Pointee<V>>) {
            json += "null";
        } else {
            value ? Write(*value, json) : void(json += "null");
        }
    } else if constexpr (isA<V, std::optional>) {
        value ? Write(*value, json) : void(json += "null");
    } else if constexpr (isA<V, std::vector>) {
        WriteList(value, json);
    } else if constexpr (isA<V, std::map>) {
        json += '{';
        bool first = true;
        for (const auto& [key, item] : value) {
            json += std::exchange(first, false) ? "" : ",";
            WriteText(key, json);
            json += ':';
            Write(item, json);
        }
        json += '}';
    } else if constexpr (isA<V, Array> || isA<V, List>) {
        WriteList(value.items, json);
    } else if constexpr (Record<V>) {
        WriteRecord(MembersOf<V>(), &value, json);
    } else {
        json += "null";
    }
}

template <class V>
void WriteErased(const void* value, std::string& json) {
    Write(*static_cast<const V*>(value), json);
}

template <class V>
void CopyErased(void* to, const void* from, const CopyMap& copies) {
    Copy(*static_cast<V*>(to), *static_cast<const V*>(from), copies);
}

template <class T, class Result, class Class, class... Args>
Result CallWith(T& target, Result (Class::*method)(Args...),
                [[maybe_unused]] const Variant& argument) {
    static_assert(sizeof...(Args) <= 1);
    return (target.*method)(argument.To<std::remove_cvref_t<Args>>()...);
}

/// A bit per `Phase` whose callback `T` or one of its bases overrides, publicly or not, and above
/// them one for an override of `PrefetchStep`.
template <class T>
constexpr unsigned PhasesOf() {
    if constexpr (std::is_base_of_v<Component, T>) {
        using Inherited = void (Component::*)();
        using InheritedPrefetch = void (Component::*)(int) const;
        // clang-format off
        return !requires { { &T::FixedUpdate } -> std::same_as<Inherited>; } << 0 |
               !requires { { &T::Update } -> std::same_as<Inherited>; } << 1 |
               !requires { { &T::LateUpdate } -> std::same_as<Inherited>; } << 2 |
               !requires { { &T::OnGUI } -> std::same_as<Inherited>; } << 3 |
               !requires { { &T::PrefetchStep } -> std::same_as<InheritedPrefetch>; }
                   << phaseCount;
        // clang-format on
    }
    return 0;
}

} // namespace Fields

template <class T>
template <auto Member>
FieldTable<T>& FieldTable<T>::Field(std::string_view name, std::string_view label) {
    using V = std::remove_reference_t<decltype(std::declval<T&>().*Member)>;
    const auto locate = [](void* owner) -> void* {
        return &(static_cast<T*>(static_cast<Root*>(owner))->*Member);
    };
    members.fields.push_back({name, label, locate, &Fields::ReadErased<V>, &Fields::CopyErased<V>,
                              &Fields::WriteErased<V>});
    return *this;
}

template <class T>
template <auto Member>
FieldTable<T>& FieldTable<T>::Method(std::string_view name) {
    const auto call = [](Object& target, const Variant& argument, [[maybe_unused]] auto& result) {
        const auto run = [&] {
            return Fields::CallWith(static_cast<T&>(target), Member, argument);
        };
        if constexpr (std::is_same_v<decltype(run()), Routine>) {
            result = run();
        } else {
            run();
        }
    };
    members.methods.push_back({name, call});
    return *this;
}

template <class T>
template <auto... Member>
FieldTable<T>& FieldTable<T>::Callbacks() {
    (members.callbacks.push_back(
         {&Fields::memberKey<Member>,
          [](Object& owner) { Fields::Drop(static_cast<T&>(owner).*Member); }}),
     ...);
    return *this;
}

/// The JSON text that loading `record` reads back.
template <Fields::Record R>
std::string ToAuthoredJson(const R& record) {
    std::string json;
    Fields::Write(record, json);
    return json;
}

template <class T>
Type MakeType(std::string_view name) {
    Type::Factory factory = nullptr;
    if constexpr (std::is_default_constructible_v<T>) {
        factory = []() -> Ref<Object> { return MakeRef<T>(); };
    }
    static_assert(std::is_base_of_v<typename T::Base, T>);
    return Type(name, &TypeOf<typename T::Base>(), factory, Fields::PhasesOf<T>(),
                FieldTable<T>::Collect());
}

} // namespace Engine
