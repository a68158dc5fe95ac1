#pragma once

#include "Scripting/Binding/LuaCall.h"
#include "Scripting/Binding/Module.h"
#include "Scripting/ScriptError.h"

namespace Binding {

/// What a callback gives when it has no Lua function to ask: all zeros.
template <class Result>
Result ZeroResult() {
    if constexpr (std::is_same_v<Result, Quaternion> || std::is_same_v<Result, Color>) {
        return {0, 0, 0, 0};
    } else {
        return Result();
    }
}

template <class Result>
Result ReadCallbackResult(lua_State* L, int index) {
    try {
        if constexpr (requires { Marshal<Result>::strictResult; }) {
            if (!Marshal<Result>::Test(L, index)) {
                ThrowExpected(L, index, Marshal<Result>::Name());
            }
        }
        return Marshal<Result>::Read(L, index);
    } catch (const ArgumentError& error) {
        // It is no argument of whatever native function may be under way.
        throw ScriptError(std::string("bad result of a callback (") + error.what() + ")");
    }
}

template <class Signature>
class ScriptCallback;

/// The entry behind a callback that a script made. It runs on the state's main coroutine, whichever
/// one registered it, and does nothing once the state has closed. Main thread.
template <class Result, class... Args>
class ScriptCallback<Result(Args...)> final : public TypedCallbackEntry<Result(Args...)> {
public:
    explicit ScriptCallback(ScriptTarget target) : target(std::move(target)) {}

    /// The creator of every callback type with this signature.
    static CallbackList Create(const ScriptTarget& target) {
        if (target.function) {
            return CallbackList(MakeRef<ScriptCallback>(target));
        }
        static const auto* const noOp = new CallbackList(MakeRef<ScriptCallback>(ScriptTarget()));
        return *noOp;
    }

    Result Invoke(const Args&... args) const override {
        lua_State* const L = target.function ? target.function.Get()->GetState() : nullptr;
        if (!L || HasLostOwner()) {
            return ZeroResult<Result>();
        }
        LuaCall call(L);
        target.function.Get()->Push(L);
        if (target.withSelf) {
            target.self ? target.self->Push(L) : lua_pushnil(L);
        }
        (Push(L, args), ...);
        // All results, so that a missing one differs from nil.
        call.Run(static_cast<int>(sizeof...(Args)) + target.withSelf,
                 std::is_void_v<Result> ? 0 : LUA_MULTRET);
        if constexpr (!std::is_void_v<Result>) {
            return ReadCallbackResult<Result>(L, call.GetFirstResult());
        }
    }

    bool Equals(const CallbackEntry& other) const override {
        const auto* const twin = dynamic_cast<const ScriptCallback*>(&other);
        return twin && twin->target == target;
    }
    std::size_t Hash() const override { return target.Hash(); }

    Ref<CallbackEntry> OwnedBy(const Handle<Object>& owner) const override {
        if (!target.function || target.owner == owner) {
            return nullptr;
        }
        ScriptTarget owned = target;
        owned.owner = owner;
        return MakeRef<ScriptCallback>(std::move(owned));
    }

    std::string ToString() const override { return "Lua function"; }

private:
    bool HasLostOwner() const { return target.owner.GetId() != 0 && !target.owner; }

    const ScriptTarget target;
};

} // namespace Binding
