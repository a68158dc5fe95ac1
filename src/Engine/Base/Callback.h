#pragma once

#include "Engine/Base/Asset.h"
#include "Engine/Base/Handle.h"

#include <functional>
#include <span>
#include <string_view>
#include <vector>

inline namespace Engine {

/// One function on one target: an entry of a callback. Immutable.
class CallbackEntry : public RefCounted {
public:
    virtual bool Equals(const CallbackEntry& other) const { return this == &other; }
    /// Alike for equal entries.
    virtual std::size_t Hash() const { return std::hash<const void*>()(this); }

    /// A twin that does nothing once `owner` has ended, for an entry that has no target of its own
    /// to tell it so; null when the entry needs none.
    virtual Ref<CallbackEntry> OwnedBy(const Handle<Object>& /*owner*/) const { return nullptr; }
};

template <class Signature>
class TypedCallbackEntry;

template <class Result, class... Args>
class TypedCallbackEntry<Result(Args...)> : public CallbackEntry {
public:
    virtual Result Invoke(const Args&... args) const = 0;
};

/// What all callbacks share: an immutable list of entries, so that a copy is a snapshot.
class CallbackList {
public:
    class Running;

    CallbackList() = default;
    explicit CallbackList(Ref<CallbackEntry> entry) : head(std::move(entry)) {}
    CallbackList(const CallbackList&) = default;
    CallbackList(CallbackList&& other) noexcept
        : head(std::move(other.head)), chained(std::exchange(other.chained, false)) {}
    ~CallbackList() { LetGo(head); }
    CallbackList& operator=(const CallbackList& other) {
        if (this != &other) {
            Ref<CallbackEntry> old = std::exchange(head, other.head);
            chained = other.chained;
            LetGo(old);
        }
        return *this;
    }
    CallbackList& operator=(CallbackList&& other) noexcept {
        if (this != &other) {
            Ref<CallbackEntry> old = std::exchange(head, std::move(other.head));
            chained = std::exchange(other.chained, false);
            LetGo(old);
        }
        return *this;
    }

    explicit operator bool() const noexcept { return static_cast<bool>(head); }
    bool operator==(const CallbackList& other) const;
    /// Alike for equal lists.
    std::size_t Hash() const;

    std::span<const Ref<CallbackEntry>> GetEntries() const {
        return chained ? GetChain() : std::span(&head, head ? 1 : 0);
    }

    /// Appends the entries of `other`. A list that no copy shares and no run reads grows in place,
    /// so that adding one at a time costs what the entry costs, however long the list.
    void Add(const CallbackList& other);

    /// For each entry of `other`, takes out the last one that equals it; in place as `Add`.
    void Remove(const CallbackList& other);

    /// The entries, each made to end with `owner` where it needs to be told (`CallbackEntry`).
    CallbackList OwnedBy(const Handle<Object>& owner) const;

    /// Names the entries, for the log.
    std::string ToString() const;

private:
    struct Chain;

    std::span<const Ref<CallbackEntry>> GetChain() const;
    /// The entries of a chain that this list alone holds, and that no run under way reads; else
    /// null, and a change makes a new chain.
    std::vector<Ref<CallbackEntry>>* GetOwnChain() const;

    /// Hands a head that this thread is running to its outermost run, which lets go of it at its
    /// end; leaves any other one to die with `head`.
    static void LetGo(Ref<CallbackEntry>& head) noexcept;

    Ref<CallbackEntry> head;
    bool chained = false;
};

/// A list's entries under way on this thread. A callback may replace, clear or destroy the very
/// callback it is called from: the list's head then lives on until the run ends, as a snapshot
/// would keep it, but at no cost while nothing is let go. Runs nest, on the native stack.
class [[nodiscard]] CallbackList::Running {
public:
    explicit Running(const CallbackList& list) noexcept : head(list.head.Get()), outer(innermost) {
        innermost = this;
    }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;
    /// Then `kept` dies.
    ~Running() { innermost = outer; }

private:
    friend class CallbackList;

    static inline constinit thread_local Running* innermost = nullptr;

    const CallbackEntry* const head;
    Running* const outer;
    Ref<CallbackEntry> kept;
};

inline void CallbackList::LetGo(Ref<CallbackEntry>& head) noexcept {
    if (!head || !Running::innermost) {
        return;
    }
    Running* outermost = nullptr;
    for (Running* run = Running::innermost; run; run = run->outer) {
        outermost = run->head == head.Get() ? run : outermost;
    }
    if (outermost && !outermost->kept) {
        outermost->kept = std::move(head);
    }
}

/// The name that tells callback types of one signature apart.
template <std::size_t Size>
struct CallbackName {
    constexpr CallbackName(const char (&name)[Size]) {
        for (std::size_t i = 0; i < Size; ++i) {
            text[i] = name[i];
        }
    }
    constexpr std::string_view View() const { return {text, Size - 1}; }

    char text[Size];
};

/// A multicast, comparable function value.
///
///     Action a = &Tick;                        // equal to every other callback of Tick
///     Action b(this, &Radar::Sweep);           // equal for the same method on the same object
///     Action c(this, [this] { Sweep(); });     // equal only to its own copies
///
/// A plain target is kept alive; a destroyed component is skipped. A lambda without a target has
/// neither guard, so it should capture `Ref`s and `Handle`s. Invoking works on a snapshot (see
/// `CallbackList::Running`) and gives the last entry's result, or `Result()` when there is none.
///
/// `Name` is the Lua path of a callback type that scripts know by a name of its own, such as
/// "SkillManager.OnDamageCall". Signatures that scripts see take their arguments by value.
template <class Signature, CallbackName Name = "">
class Callback;

template <class Result, class... Args, CallbackName Name>
class Callback<Result(Args...), Name> {
public:
    using Entry = TypedCallbackEntry<Result(Args...)>;

    Callback() = default;
    Callback(std::nullptr_t) {}

    /// Every entry of `list` must be an `Entry`.
    explicit Callback(CallbackList list) : list(std::move(list)) {}

    template <CallbackName OtherName>
    Callback(const Callback<Result(Args...), OtherName>& other) : list(other.GetList()) {}

    template <class Function>
        requires(!std::is_same_v<Function, Callback> &&
                 std::is_invocable_r_v<Result, Function&, const Args&...>)
    Callback(Function function) : list(MakeRef<Unbound<Function>>(std::move(function))) {}

    /// `function` is a method of `target`, or a lambda that must not outlive it.
    template <class Target, class Function>
    Callback(Target* target, Function function)
        : list(MakeRef<Bound<Target, Function>>(target, std::move(function))) {}

    explicit operator bool() const noexcept { return static_cast<bool>(list); }
    bool operator==(const Callback& other) const { return list == other.list; }
    const CallbackList& GetList() const { return list; }
    std::string ToString() const { return list.ToString(); }

    Callback& operator+=(const Callback& other) {
        list.Add(other.list);
        return *this;
    }
    Callback& operator-=(const Callback& other) {
        list.Remove(other.list);
        return *this;
    }

    /// Reads nothing of this callback once the first entry runs.
    Result operator()(const Args&... args) const {
        if (!list) {
            return Result();
        }
        const CallbackList::Running running(list);
        const auto entries = list.GetEntries();
        for (const Ref<CallbackEntry>& entry : entries.first(entries.size() - 1)) {
            static_cast<const Entry*>(entry.Get())->Invoke(args...);
        }
        return static_cast<const Entry*>(entries.back().Get())->Invoke(args...);
    }

private:
    template <class Function>
    struct Unbound final : Entry {
        explicit Unbound(Function function) : function(std::move(function)) {}

        Result Invoke(const Args&... args) const override {
            return static_cast<Result>(function(args...));
        }
        bool Equals(const CallbackEntry& other) const override {
            if constexpr (std::is_pointer_v<Function>) {
                const auto* const twin = dynamic_cast<const Unbound*>(&other);
                return twin && twin->function == function;
            } else {
                return this == &other;
            }
        }
        std::size_t Hash() const override {
            if constexpr (std::is_pointer_v<Function>) {
                return std::hash<Function>()(function);
            } else {
                return Entry::Hash();
            }
        }
        std::string ToString() const override { return ReadableName(typeid(Function)); }

        mutable Function function;
    };

    template <class Target, class Function>
    struct Bound final : Entry {
        static_assert(std::is_base_of_v<RefCounted, Target>, "a target must be RefCounted");
        static constexpr bool isMethod = std::is_member_function_pointer_v<Function>;

        Bound(Target* target, Function function) : target(target), function(std::move(function)) {}

        Result Invoke(const Args&... args) const override {
            if (!target) {
                return Result();
            }
            if constexpr (isMethod) {
                return static_cast<Result>((target.Get()->*function)(args...));
            } else {
                return static_cast<Result>(function(args...));
            }
        }
        bool Equals(const CallbackEntry& other) const override {
            if constexpr (isMethod) {
                const auto* const twin = dynamic_cast<const Bound*>(&other);
                return twin && twin->target == target && twin->function == function;
            } else {
                return this == &other;
            }
        }
        /// The methods of one target share a hash.
        std::size_t Hash() const override {
            if constexpr (isMethod) {
                return std::hash<decltype(target)>()(target);
            } else {
                return Entry::Hash();
            }
        }
        std::string ToString() const override { return ReadableName(typeid(Function)); }

        std::conditional_t<SceneOwned<Target>, Handle<Target>, Ref<Target>> target;
        mutable Function function;
    };

    CallbackList list;
};

using Action = Callback<void()>;

template <class T>
using Predicate = Callback<bool(T), "Lang.Predicate">;

/// Negative when the first comes before the second, positive when after.
template <class T>
using Comparison = Callback<int(T, T), "Lang.Comparison">;

} // namespace Engine
