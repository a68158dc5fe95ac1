#pragma once

#include "Engine/Base/Callback.h"
#include "Engine/Base/Handle.h"

#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

inline namespace Engine {

/// Lets go of what another keeps for a scene object or a component when the object ends: a
/// registry's entry, a listener. The tie runs its action once, as the object's handles turn false,
/// in the frame of the destroy; dropping the tie first unties it. A registry keeps the tie in the
/// entry, so that an entry removed by hand unties itself and one whose owner ends removes itself.
/// Movable, not copyable. Main thread.
class LifeTie {
public:
    LifeTie() = default;
    /// An object that has already ended is not tied: the tie is empty and `onEnd` never runs.
    LifeTie(const Handle<Object>& object, Action onEnd);
    /// The same for a plain function, which the tie keeps in place when it is small: a registry of
    /// many entries then ties and unties each without an allocation of its own.
    template <class Function>
        requires(!std::is_same_v<std::remove_cvref_t<Function>, Action> &&
                 std::is_invocable_v<Function&>)
    LifeTie(const Handle<Object>& object, Function&& onEnd) {
        Tie(object, std::function<void()>(std::forward<Function>(onEnd)));
    }
    LifeTie(LifeTie&& other) noexcept : key(std::exchange(other.key, 0)) {}
    LifeTie& operator=(LifeTie&& other) noexcept;
    ~LifeTie() { Untie(); }

    /// Whether the action may still run.
    explicit operator bool() const noexcept;

    /// The action will not run.
    void Untie() noexcept;

private:
    friend class Object;

    void Tie(const Handle<Object>& object, std::function<void()> onEnd);

    /// Runs the actions of the ties to `object`, in the order they were made.
    static void RunTies(int objectId);

    std::uint64_t key = 0;
};

} // namespace Engine
