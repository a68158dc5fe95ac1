#pragma once

#include "Engine/Base/Callback.h"
#include "Scripting/LuaRef.h"

#include <vector>

/// What a script made a callback from.
struct ScriptTarget {
    /// Empty asks for the type's no-op callback.
    Ref<LuaRef> function;
    Ref<LuaRef> self;
    /// The function gets `self`, or nil, before the callback's arguments.
    bool withSelf = false;
    /// The component whose member holds the callback: once it has ended, the callback does nothing.
    Handle<Object> owner;

    /// The same function and the same table, in the same form, whoever holds them.
    bool operator==(const ScriptTarget& other) const;
    /// Alike for equal targets.
    std::size_t Hash() const;
};

/// One callback type, as scripts know it. There is one per C++ type (`Binding::callbackTypeOf`).
struct CallbackType {
    using DelegateCreate = CallbackList (*)(const ScriptTarget& target);

    const std::type_info& native;
    // The rest is empty until the type is registered.
    /// The Lua path of its constructor function.
    std::string_view path = {};
    DelegateCreate create = nullptr;
    /// Its signature, in the notation of the script reference.
    std::string (*describe)() = nullptr;

    std::string GetName() const;
};

/// Turns Lua functions into typed callbacks. The callback types lie in a later layer, which
/// installs the hook. Main thread.
class DelegateFactory {
public:
    static inline Action OnRegister;

    static void Init() { Register(); }
    static void Register() { OnRegister(); }

    /// For the hook: forgets every type, and enters one.
    static void Clear();
    static void Add(CallbackType& type, const CallbackType& registration);
    static const std::vector<CallbackType*>& GetTypes();

    /// Throws for a type that is not registered.
    static CallbackList CreateDelegate(const CallbackType& type, const ScriptTarget& target);

    /// `combined` without `removed`. Every entry holds its own references, so the entries that
    /// remain stay callable.
    static CallbackList RemoveDelegate(CallbackList combined, const CallbackList& removed);
};
