#pragma once

#include "Engine/Base/Callback.h"

inline namespace Engine {

/// The listeners of a control's event, which run in the order of adding. One that is added or
/// removed during a call counts from the next. The owner removes them all when it is destroyed.
template <class... Args>
class UIEvent final : public RefCounted {
public:
    using Listener = Callback<void(Args...), "Engine.Events.Listener">;

    void AddListener(const Listener& listener) { listeners += listener; }

    /// However often it was added.
    void RemoveListener(const Listener& listener) {
        for (auto left = listeners.GetList().GetEntries().size(); left > 0; --left) {
            const Listener before = listeners;
            if ((listeners -= listener) == before) {
                return;
            }
        }
    }

    void RemoveAllListeners() { listeners = nullptr; }
    void Invoke(Args... args) const { listeners(args...); }

private:
    Listener listeners;
};

} // namespace Engine
