#pragma once

#include "Scripting/Binding/Marshal.h"

#include <tuple>

/// Makes a Lua function of a native one. The work is instantiated once per signature; a member adds
/// only a jump.
namespace Binding {

template <class Parameter>
using MarshalOf = Marshal<std::remove_cvref_t<Parameter>>;

template <class Parameter>
using ReadResult = decltype(MarshalOf<Parameter>::Read(nullptr, 0));

/// A writable reference to a plain value: the script passes anything in its place, and gets the
/// value as a further result.
template <class Parameter>
concept Output = std::is_same_v<Parameter, std::remove_cvref_t<Parameter>&> &&
                 !std::is_reference_v<ReadResult<Parameter>>;

template <class T>
inline constexpr bool isRest = false;
template <class T>
inline constexpr bool isRest<Rest<T>> = true;

/// A tuple or a pair is several results.
template <class T>
struct Results {
    static int Push(lua_State* L, const T& value) {
        Marshal<T>::Push(L, value);
        return 1;
    }
    static std::string Name() { return Marshal<T>::Name(); }
};

template <>
struct Results<void> {
    static std::string Name() { return {}; }
};

std::string JoinNames(std::initializer_list<std::string> names);

template <class... Ts>
struct Results<std::tuple<Ts...>> {
    static int Push(lua_State* L, const std::tuple<Ts...>& values) {
        std::apply([L](const Ts&... value) { (Marshal<Ts>::Push(L, value), ...); }, values);
        return sizeof...(Ts);
    }
    static std::string Name() { return JoinNames({Marshal<Ts>::Name()...}); }
};

template <class First, class Second>
struct Results<std::pair<First, Second>> : Results<std::tuple<First, Second>> {};

template <int Index, class Parameter>
struct Argument {
    static constexpr const TypeInfo* info = &typeInfoOf<std::remove_cvref_t<Parameter>>;

    explicit Argument(lua_State* L) : value(MarshalOf<Parameter>::Read(L, Index)) {}
    ReadResult<Parameter>&& Pass() { return static_cast<ReadResult<Parameter>&&>(value); }
    int PushOutput(lua_State*) const { return 0; }
    static std::string OutputName() { return {}; }

    ReadResult<Parameter> value;
};

template <int Index, Output Parameter>
struct Argument<Index, Parameter> {
    static constexpr const TypeInfo* info = &typeInfoOf<Variant>;

    explicit Argument(lua_State*) {}
    Parameter Pass() { return value; }
    int PushOutput(lua_State* L) const { return Results<decltype(value)>::Push(L, value); }
    static std::string OutputName() { return MarshalOf<Parameter>::Name(); }

    std::remove_reference_t<Parameter> value{};
};

template <class Function, class... Args>
decltype(auto) Apply(Function function, Args&&... args) {
    return function(static_cast<Args&&>(args)...);
}

template <class Member, class Class, class Self, class... Args>
decltype(auto) Apply(Member Class::*member, Self& self, Args&&... args) {
    if constexpr (std::is_function_v<Member>) {
        return (self.*member)(static_cast<Args&&>(args)...);
    } else {
        return (self.*member);
    }
}

template <class Result, class Indices, class... Parameters>
struct Invoker;

/// Bases are built in order, so the first bad argument is the one that is reported.
template <class Result, int... Indices, class... Parameters>
struct Invoker<Result, std::integer_sequence<int, Indices...>, Parameters...>
    : Argument<Indices + 1, Parameters>... {
    using Values = Results<std::remove_cvref_t<Result>>;
    static constexpr int arity = sizeof...(Parameters);
    static constexpr bool variadic = (isRest<std::remove_cvref_t<Parameters>> || ...);

    explicit Invoker([[maybe_unused]] lua_State* L) : Argument<Indices + 1, Parameters>(L)... {}

    template <class Function>
    static int Call(lua_State* L, Function function) {
        if (const int count = lua_gettop(L); !variadic && count != arity) {
            ThrowArgumentCount(count);
        }
        [[maybe_unused]] Invoker arguments(L);
        int results = 0;
        if constexpr (std::is_void_v<Result>) {
            Apply(function, arguments.Argument<Indices + 1, Parameters>::Pass()...);
        } else {
            results = Values::Push(
                L, Apply(function, arguments.Argument<Indices + 1, Parameters>::Pass()...));
        }
        ((results += arguments.Argument<Indices + 1, Parameters>::PushOutput(L)), ...);
        return results;
    }

    static std::string ResultNames() {
        return JoinNames({Values::Name(), Argument<Indices + 1, Parameters>::OutputName()...});
    }

    static constexpr const TypeInfo* parameters[] = {Argument<Indices + 1, Parameters>::info...,
                                                     nullptr};
    static constexpr Prototype prototype{{parameters, sizeof...(Parameters)},
                                         (Output<Parameters> || ...) ? &ResultNames : &Values::Name,
                                         variadic};
};

template <class Result, class... Parameters>
using InvokerFor =
    Invoker<Result, std::make_integer_sequence<int, sizeof...(Parameters)>, Parameters...>;

// The invoker of a function, of a lambda, and of a method or a field of `Self`.
template <class Self, class Result, class... Args>
InvokerFor<Result, Args...> DeduceInvoker(Result (*)(Args...));
template <class Self, class Result, class Class, class... Args>
InvokerFor<Result, Self&, Args...> DeduceInvoker(Result (Class::*)(Args...));
template <class Self, class Result, class Class, class... Args>
InvokerFor<Result, Self&, Args...> DeduceInvoker(Result (Class::*)(Args...) const);
template <class Self, class Value, class Class>
    requires(!std::is_function_v<Value>)
InvokerFor<Value, Self&> DeduceInvoker(Value Class::*);
template <class Self, class Lambda>
    requires std::is_class_v<Lambda>
auto DeduceInvoker(Lambda lambda) -> decltype(DeduceInvoker<Self>(+lambda));

template <class Self, class Function>
using InvokerOf = decltype(DeduceInvoker<Self>(std::declval<Function>()));

template <class Invoker, auto Function>
int Thunk(lua_State* L) {
    return Invoker::Call(L, Function);
}

template <class Invoker, class Lambda>
int LambdaThunk(lua_State* L) {
    return Invoker::Call(L, +Lambda());
}

/// A native function as Lua calls it. Empty for an accessor that a variable lacks.
struct Native {
    lua_CFunction call = nullptr;
    const Prototype* prototype = nullptr;
};

template <class Self, auto Function>
constexpr Native NativeOf() {
    if constexpr (std::is_null_pointer_v<decltype(Function)>) {
        return {};
    } else {
        using Invoker = InvokerOf<Self, decltype(Function)>;
        return {&Thunk<Invoker, Function>, &Invoker::prototype};
    }
}

template <class Lambda>
constexpr Native NativeOf(Lambda) {
    if constexpr (std::is_null_pointer_v<Lambda>) {
        return {};
    } else {
        static_assert(std::is_empty_v<Lambda>, "a lambda must not capture; give a pointer in <>");
        using Invoker = InvokerOf<void, Lambda>;
        return {&LambdaThunk<Invoker, Lambda>, &Invoker::prototype};
    }
}

} // namespace Binding
