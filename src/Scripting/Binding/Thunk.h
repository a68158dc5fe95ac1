#pragma once

#include "Scripting/Binding/Marshal.h"
#include "Scripting/Binding/NativeStack.h"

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
    static constexpr int count = 1;
    static int Push(lua_State* L, const T& value) {
        Marshal<T>::Push(L, value);
        return 1;
    }
    static std::string Name() { return Marshal<T>::Name(); }
};

template <>
struct Results<void> {
    static constexpr int count = 0;
    static std::string Name() { return {}; }
};

std::string JoinNames(std::initializer_list<std::string> names);

template <class... Ts>
struct Results<std::tuple<Ts...>> {
    static constexpr int count = sizeof...(Ts);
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

// ---- Vector arguments passed as their numbers

/// The kind of a vector parameter, as a number; -1 for any other.
template <class Parameter>
constexpr int SpreadKindOf() {
    if constexpr (requires { MarshalOf<Parameter>::vectorKind; } && !Output<Parameter>) {
        return static_cast<int>(MarshalOf<Parameter>::vectorKind);
    } else {
        return -1;
    }
}

/// How many arguments of the unpacked call stand for the parameter.
template <class Parameter>
constexpr int SpreadWidthOf() {
    if constexpr (SpreadKindOf<Parameter>() < 0) {
        return 1;
    } else {
        return VectorLayout<MarshalOf<Parameter>::vectorKind>::count;
    }
}

/// The first position of each parameter in the unpacked call.
template <class... Parameters>
inline constexpr auto spreadPositions = [] {
    std::array<int, sizeof...(Parameters)> positions{};
    int next = 1;
    int parameter = 0;
    ((positions[parameter++] = next, next += SpreadWidthOf<Parameters>()), ...);
    return positions;
}();

/// The parameter at `Index` of the script's call, read at `Position` of the unpacked one. Errors
/// name the script's position.
template <int Index, int Position, class Parameter>
struct SpreadArgument {
    explicit SpreadArgument(lua_State* L) : value(Read(L)) {}
    ReadResult<Parameter>&& Pass() { return static_cast<ReadResult<Parameter>&&>(value); }

    static ReadResult<Parameter> Read(lua_State* L) {
        if constexpr (Position == Index) {
            return MarshalOf<Parameter>::Read(L, Index);
        } else {
            try {
                return MarshalOf<Parameter>::Read(L, Position);
            } catch (const ArgumentError& error) {
                throw ArgumentError(Index, error.what());
            }
        }
    }

    ReadResult<Parameter> value;
};

template <int Index, int Position, class Parameter>
    requires(SpreadKindOf<Parameter>() >= 0)
struct SpreadArgument<Index, Position, Parameter> {
    using Value = std::remove_cvref_t<Parameter>;
    static constexpr VectorKind kind = MarshalOf<Parameter>::vectorKind;

    explicit SpreadArgument(lua_State* L)
        : value(std::bit_cast<Value>(ReadSpreadVector<kind>(L, Position, Index))) {}
    Value&& Pass() { return static_cast<Value&&>(value); }

    Value value;
};

template <class Result, class Indices, class... Parameters>
struct SpreadInvoker;

/// The invoker of the same function when the script's vectors come as their numbers (Spread.h).
template <class Result, int... Indices, class... Parameters>
struct SpreadInvoker<Result, std::integer_sequence<int, Indices...>, Parameters...>
    : SpreadArgument<Indices + 1, spreadPositions<Parameters...>[Indices], Parameters>... {
    template <int Index, class Parameter>
    using ArgumentAt = SpreadArgument<Index + 1, spreadPositions<Parameters...>[Index], Parameter>;
    using Values = Results<std::remove_cvref_t<Result>>;
    static constexpr int width = (SpreadWidthOf<Parameters>() + ...);

    explicit SpreadInvoker(lua_State* L)
        : SpreadArgument<Indices + 1, spreadPositions<Parameters...>[Indices], Parameters>(L)... {}

    template <class Function>
    static int Call(lua_State* L, Function function) {
        // Only the function in front calls it, and with the right count; a check costs nothing.
        if (const int count = lua_gettop(L); count != width) {
            ThrowArgumentCount(count);
        }
        SpreadInvoker arguments(L);
        if constexpr (std::is_void_v<Result>) {
            Apply(function, arguments.ArgumentAt<Indices, Parameters>::Pass()...);
            return 0;
        } else {
            return Values::Push(
                L, Apply(function, arguments.ArgumentAt<Indices, Parameters>::Pass()...));
        }
    }

    static constexpr signed char kinds[] = {
        static_cast<signed char>(SpreadKindOf<Parameters>())...};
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

/// A setter of a vector variable as compiled Lua code calls it through the FFI: the handle's box
/// and the vector's numbers, with 0 for those past its kind. It touches no Lua state and cannot
/// throw. It answers 0, and sets nothing, unless the box holds a live instance of the class and the
/// native stack has room; the setter's usual form then runs and explains why.
using PlainSetter = int (*)(void* box, double, double, double, double);

/// Made for a member function that sets a vector and is `noexcept`. Such a function must not call
/// into Lua either: it runs in the middle of compiled code, where the state is not in order.
template <class Self, class Value, auto Function>
int SetPlainly(void* handle, double a, double b, double c, double d) noexcept {
    // The mark is read first: whatever else a script slips in is a userdata of a few words at
    // least.
    const auto& box = *static_cast<const Box*>(handle);
    if (box.mark != &Box::markOfBox || !box.info->IsKnownAs(classOf<Self>) ||
        NativeStack::IsNearlyFull()) {
        return 0;
    }
    Self* const self = static_cast<Self*>(box.Get());
    if (!self) {
        return 0;
    }
    constexpr VectorKind kind = Marshal<Value>::vectorKind;
    const double numbers[] = {a, b, c, d};
    VectorComponents<kind> components;
    for (std::size_t field = 0; field < components.size(); ++field) {
        components[field] = static_cast<float>(numbers[field]);
    }
    Apply(Function, *self, std::bit_cast<Value>(components));
    return 1;
}

template <auto Function, class Result, class... Parameters>
inline constexpr PlainSetter plainSetterOf = nullptr;

template <auto Function, class Self, class Parameter>
    requires std::is_base_of_v<RefCounted, Self> && (SpreadKindOf<Parameter>() >= 0) &&
                 std::is_nothrow_invocable_v<decltype(Function), Self&,
                                             std::remove_cvref_t<Parameter>>
inline constexpr PlainSetter plainSetterOf<Function, void, Self&, Parameter> =
    &SetPlainly<Self, std::remove_cvref_t<Parameter>, Function>;

/// The same function taking its vector arguments as their numbers.
struct Spread {
    lua_CFunction call;
    /// By parameter, the instance's included: a `VectorKind` as a number, or -1.
    std::span<const signed char> kinds;
    int results;
    /// Only for a setter that can be called plainly.
    PlainSetter plain = nullptr;
};

template <class Invoker>
struct SpreadOf;

/// Made for a function that takes a vector, a fixed number of arguments and no output.
template <class Result, int... Indices, class... Parameters>
    requires((SpreadKindOf<Parameters>() >= 0) || ...) &&
            (!isRest<std::remove_cvref_t<Parameters>> && ...) && (!Output<Parameters> && ...)
struct SpreadOf<Invoker<Result, std::integer_sequence<int, Indices...>, Parameters...>> {
    using Unpacked = SpreadInvoker<Result, std::integer_sequence<int, Indices...>, Parameters...>;

    template <auto Function>
    static int Thunk(lua_State* L) {
        return Unpacked::Call(L, Function);
    }
    template <class Lambda>
    static int LambdaThunk(lua_State* L) {
        return Unpacked::Call(L, +Lambda());
    }
    template <lua_CFunction Call, PlainSetter Plain = nullptr>
    static constexpr Spread spread{Call, Unpacked::kinds, Unpacked::Values::count, Plain};
    template <auto Function>
    static constexpr PlainSetter plain = plainSetterOf<Function, Result, Parameters...>;
};

template <class Invoker>
concept Spreads = requires { typename SpreadOf<Invoker>::Unpacked; };

/// A native function as Lua calls it. Empty for an accessor that a variable lacks.
struct Native {
    lua_CFunction call = nullptr;
    const Prototype* prototype = nullptr;
    /// Null for a function without vector parameters.
    const Spread* spread = nullptr;
};

/// The native of `Function` called through `Invoker`, with its `Spread` form where it has one.
template <class Invoker, auto Function>
constexpr Native NativeThrough() {
    if constexpr (Spreads<Invoker>) {
        using Unpacking = SpreadOf<Invoker>;
        return {&Thunk<Invoker, Function>, &Invoker::prototype,
                &Unpacking::template spread<&Unpacking::template Thunk<Function>,
                                            Unpacking::template plain<Function>>};
    } else {
        return {&Thunk<Invoker, Function>, &Invoker::prototype};
    }
}

template <class Self, auto Function>
constexpr Native NativeOf() {
    if constexpr (std::is_null_pointer_v<decltype(Function)>) {
        return {};
    } else {
        return NativeThrough<InvokerOf<Self, decltype(Function)>, Function>();
    }
}

template <class Lambda>
constexpr Native NativeOf(Lambda) {
    if constexpr (std::is_null_pointer_v<Lambda>) {
        return {};
    } else {
        static_assert(std::is_empty_v<Lambda>, "a lambda must not capture; give a pointer in <>");
        using Invoker = InvokerOf<void, Lambda>;
        if constexpr (Spreads<Invoker>) {
            using Unpacking = SpreadOf<Invoker>;
            return {&LambdaThunk<Invoker, Lambda>, &Invoker::prototype,
                    &Unpacking::template spread<&Unpacking::template LambdaThunk<Lambda>>};
        } else {
            return {&LambdaThunk<Invoker, Lambda>, &Invoker::prototype};
        }
    }
}

} // namespace Binding
