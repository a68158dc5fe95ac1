#pragma once

#include "Engine/Base/FieldTable.h"
#include "Scripting/Binding/Thunk.h"

/// What a binding is written with; docs/bindings.md has the whole picture.
namespace Binding {

struct Scope;

/// A value that holds script functions: a callback, or an event with listeners.
template <class Value>
concept HoldsCallbacks = requires(Value& value) { value.GetList(); } ||
                         requires(Value& value) { value->RemoveAllListeners(); };

/// Throws unless the field table of `Class` lists the member, so that the component lets go of the
/// functions when it ends.
void RequireListedCallback(const Type& type, const void* key, const char* name);

/// A callback stored in a component ends with it, also in copies that live on.
template <class Class, class Value>
Value OwnedBy(Class& owner, Value value) {
    if constexpr (SceneOwned<Class> && requires { value.GetList(); }) {
        return Value(value.GetList().OwnedBy(Handle<Object>(&owner)));
    } else {
        return value;
    }
}

/// The values of a function's last parameters, for a script that leaves them out.
struct Defaults {
    Defaults() = default;
    template <class... Values>
    explicit Defaults(const Values&... values) : values{Variant(values)...} {}

    std::vector<Variant> values;
};

/// The names of a function's parameters, the instance left out, as the script reference shows
/// them: `Params("firstCellIndex", "offset")`. Each must be a literal.
struct Params {
    Params() = default;
    template <class... Names>
        requires(std::is_convertible_v<const Names&, const char*> && ...)
    explicit Params(const Names&... names) : names{names...} {}

    std::vector<const char*> names;
};

/// What may follow a member's name, in either order: its `Params` and its `Defaults`.
struct MemberOptions {
    MemberOptions() = default;
    template <class... Options>
    explicit MemberOptions(const Options&... options) {
        (Take(options), ...);
    }

    Params params;
    Defaults defaults;

private:
    void Take(const Params& given) { params = given; }
    void Take(const Defaults& given) { defaults = given; }
};

/// Adds members to one Lua table. Every name must be a literal, or live as long as the Lua state.
class ScopeWriter {
protected:
    ScopeWriter(lua_State* L, Scope& scope) : L(L), scope(&scope) {}

    void AddFunction(const char* name, Native function, const MemberOptions& options);
    void AddConstructor(Native function, const MemberOptions& options);
    /// Whether it belongs to an instance follows from the accessors' parameters.
    void AddVariable(const char* name, Native getter, Native setter);
    void AddConstant(const char* name, const Variant& value);

    lua_State* L;
    Scope* scope;
};

/// The members of a class, a value record or a static library; `T` is void for a library.
///
/// A member is a pointer in angle brackets, or a lambda without captures whose first parameter is
/// the instance, if there is one.
template <class T>
class ClassBinder : ScopeWriter {
public:
    ClassBinder(lua_State* L, Scope& scope) : ScopeWriter(L, scope) {}

    /// A name that is given again adds an overload. `Options` are its `Params` and `Defaults`.
    template <auto Pointer, class... Options>
    ClassBinder& Function(const char* name, const Options&... options) {
        AddFunction(name, NativeOf<T, Pointer>(), MemberOptions(options...));
        return *this;
    }

    template <class Lambda, class... Options>
        requires(!std::is_same_v<Lambda, Params>)
    ClassBinder& Function(const char* name, Lambda lambda, const Options&... options) {
        AddFunction(name, NativeOf(lambda), MemberOptions(options...));
        return *this;
    }

    /// The names come before the lambda that they are the parameters of.
    template <class Lambda, class... Options>
    ClassBinder& Function(const char* name, const Params& params, Lambda lambda,
                          const Options&... options) {
        AddFunction(name, NativeOf(lambda), MemberOptions(params, options...));
        return *this;
    }

    /// `New`, or one more overload of it.
    template <class... Args, class... Options>
        requires(!std::is_empty_v<Options> && ...)
    ClassBinder& Constructor(const Options&... options) {
        AddConstructor(NativeOf<T, &Construct<Args...>>(), MemberOptions(options...));
        return *this;
    }

    template <class Lambda, class... Options>
        requires std::is_empty_v<Lambda>
    ClassBinder& Constructor(Lambda factory, const Options&... options) {
        AddConstructor(NativeOf(factory), MemberOptions(options...));
        return *this;
    }

    /// A field, static or not. It is read-only when it is const.
    template <auto Pointer>
    ClassBinder& Variable(const char* name) {
        RequireListed<Pointer>(name);
        AddVariable(name, GetterOf<Pointer>(Pointer), SetterOf<Pointer>(Pointer));
        return *this;
    }

    template <auto Pointer>
    ClassBinder& ReadOnly(const char* name) {
        RequireListed<Pointer>(name);
        AddVariable(name, GetterOf<Pointer>(Pointer), {});
        return *this;
    }

    /// A variable behind functions, static or not; either may be `nullptr`.
    template <auto Getter, auto Setter = nullptr>
    ClassBinder& Property(const char* name) {
        AddVariable(name, NativeOf<T, Getter>(), NativeOf<T, Setter>());
        return *this;
    }

    template <class Getter, class Setter = std::nullptr_t>
    ClassBinder& Property(const char* name, Getter getter, Setter setter = nullptr) {
        AddVariable(name, NativeOf(getter), NativeOf(setter));
        return *this;
    }

    ClassBinder& Constant(const char* name, const Variant& value) {
        AddConstant(name, value);
        return *this;
    }

    /// A callback field that scripts can only add to and take from: `x.on = x.on + f`.
    template <auto Pointer>
    ClassBinder& Event(const char* name) {
        using Handlers = std::remove_reference_t<decltype(std::declval<T&>().*Pointer)>;
        const lua_CFunction get = [](lua_State* L) {
            PushNewObject(L, MakeRef<EventToken>(callbackTypeOf<Handlers>), classOf<EventToken>);
            return 1;
        };
        const lua_CFunction set = [](lua_State* L) {
            T& owner = Read<T>(L, 1);
            Handlers& event = owner.*Pointer;
            event =
                OwnedBy(owner, Handlers(ApplyEventRequest(L, 2, event.GetList(),
                                                          callbackTypeOf<Handlers>, classOf<T>)));
            return 0;
        };
        RequireListed<Pointer>(name);
        AddVariable(name, {get, &InvokerFor<Handlers, T&>::prototype},
                    {set, &InvokerFor<void, T&, Handlers>::prototype});
        return *this;
    }

private:
    template <auto Pointer>
    static void RequireListed(const char* name) {
        if constexpr (std::is_member_object_pointer_v<decltype(Pointer)> && SceneOwned<T>) {
            using Value = std::remove_cvref_t<decltype(std::declval<T&>().*Pointer)>;
            if constexpr (HoldsCallbacks<Value>) {
                RequireListedCallback(TypeOf<typename T::Self>(), &Fields::memberKey<Pointer>,
                                      name);
            }
        }
    }

    template <class... Args>
    static auto Construct(Args... args) {
        if constexpr (ObjectClass<T>) {
            static_assert(!SceneOwned<T>, "a component is added, not constructed");
            return MakeRef<T>(std::forward<Args>(args)...);
        } else {
            return T{std::forward<Args>(args)...};
        }
    }

    template <auto Pointer, class Value, class Class>
    static constexpr Native GetterOf(Value Class::*) {
        return NativeOf<T, Pointer>();
    }
    template <auto Pointer, class Value>
    static constexpr Native GetterOf(Value*) {
        return NativeOf([]() -> const Value& { return *Pointer; });
    }

    template <class Value, class Class>
    struct Assignment {
        void operator()(Class& self, Value value) const {
            self.*field = OwnedBy(self, std::move(value));
        }
        Value Class::*field;
    };

    template <auto Pointer, class Value, class Class>
    static constexpr Native SetterOf(Value Class::*) {
        if constexpr (std::is_const_v<Value>) {
            return {};
        } else {
            return NativeThrough<InvokerFor<void, T&, Value>, Assignment<Value, Class>{Pointer}>();
        }
    }
    template <auto Pointer, class Value>
    static constexpr Native SetterOf(Value*) {
        if constexpr (std::is_const_v<Value>) {
            return {};
        } else {
            return NativeOf([](Value value) { *Pointer = std::move(value); });
        }
    }
};

/// For `Module::Enum`: a plain number may stand for a value.
inline constexpr bool AlsoNumbers = true;

/// A Lua table that classes are published into.
class Module : ScopeWriter {
public:
    static Module Global(lua_State* L);
    /// The table at `index`, which no path leads to.
    static Module Private(lua_State* L, int index);

    /// The module at a dotted path from here. A table that is there, a class's too, is continued.
    Module Open(std::string_view path) const;

    /// An engine class knows its base; a plain class names it, unless it has none. The base may be
    /// published later, or never.
    template <class T, class Base = void>
    ClassBinder<T> Class(std::string_view name) const {
        static_assert(std::is_base_of_v<RefCounted, T>, "use Library or Record");
        if constexpr (!std::is_void_v<Base>) {
            static_assert(std::is_base_of_v<Base, T>);
            classOf<T>.base = &classOf<Base>;
        }
        return {L, Publish(name, classOf<T>)};
    }

    /// A struct that is copied in and out. Without a `Constructor` its `New` ignores its arguments.
    template <class T>
    ClassBinder<T> Record(std::string_view name) const {
        Scope& record = Publish(name, classOf<Boxed<T>>);
        if constexpr (std::is_default_constructible_v<T>) {
            SetDefaultConstructor(record, NativeOf([](Rest<Variant>) { return T(); }));
        }
        return {L, record};
    }

    /// Static members only.
    ClassBinder<void> Library(std::string_view name) const;

    template <class E>
    const Module& Enum(std::string_view name, bool alsoNumbers = false) const {
        PublishEnum(name, DescribeEnum(E()), alsoNumbers);
        return *this;
    }

    /// More members for a class that is published elsewhere, or under no path.
    template <class T>
    ClassBinder<T> Extend() const {
        return {L, ScopeOf(classOf<std::conditional_t<ObjectClass<T>, T, Boxed<T>>>)};
    }

    /// A function of the module itself.
    template <class Lambda, class... Options>
        requires(!std::is_same_v<Lambda, Params>)
    Module& Function(const char* name, Lambda lambda, const Options&... options) {
        AddFunction(name, NativeOf(lambda), MemberOptions(options...));
        return *this;
    }

    template <class Lambda, class... Options>
    Module& Function(const char* name, const Params& params, Lambda lambda,
                     const Options&... options) {
        AddFunction(name, NativeOf(lambda), MemberOptions(params, options...));
        return *this;
    }

    /// The constructor function of a callback type: `name(function)` or `name(function, self)`.
    void CallbackConstructor(std::string_view name, const CallbackType& type) const;

    /// Names a class that has no table in any module.
    static void Name(lua_State* L, ClassInfo& info, std::string name);

private:
    using ScopeWriter::ScopeWriter;

    Scope& ScopeOf(ClassInfo& info) const;
    Scope& Publish(std::string_view name, ClassInfo& info) const;
    void PublishEnum(std::string_view name, const EnumInfo& info, bool alsoNumbers) const;
    void SetDefaultConstructor(Scope& record, Native constructor) const;
    void Place(std::string_view name, Scope& child) const;
};

} // namespace Binding

#include "Scripting/Binding/Collections.h"
