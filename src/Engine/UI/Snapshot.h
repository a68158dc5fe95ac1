#pragma once

#include "Engine/Base/Immortal.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/SceneObject.h"

#include <vector>

inline namespace Engine {

/// Components that are listed first and called afterwards, because any call may change the tree.
/// Snapshots nest, and share one stack so that a warm one allocates nothing. `T` may be an
/// interface.
template <class T>
class Snapshot {
public:
    Snapshot() = default;
    explicit Snapshot(const SceneObject& object) { Add(object); }
    Snapshot(const Snapshot&) = delete;
    ~Snapshot() { stack.resize(first); }

    /// Adds the object's components that are a `T`, active and enabled.
    void Add(const SceneObject& object) {
        for (const Ref<Component>& component : object.GetAllComponents()) {
            if (T* const match = component->IsActiveAndEnabled() ? Match(*component) : nullptr) {
                stack.push_back({component.Get(), match});
            }
        }
    }

    bool IsEmpty() const { return stack.size() == first; }

    /// Skips those that have been disabled or destroyed since. Logs what a call throws.
    template <class Call>
    void ForEach(const Call& call) const {
        for (std::size_t i = first, end = stack.size(); i < end; ++i) {
            if (const Entry entry = stack[i]; entry.component->IsActiveAndEnabled()) {
                Log::Guard([&] { call(*entry.match); });
            }
        }
    }

private:
    struct Entry {
        const Component* component;
        T* match;
    };

    static T* Match(Component& component) {
        if constexpr (std::is_base_of_v<Component, T>) {
            return component.GetType().IsA(TypeOf<T>()) ? static_cast<T*>(&component) : nullptr;
        } else {
            return dynamic_cast<T*>(&component);
        }
    }

    std::vector<Entry>& stack = Immortal<std::vector<Entry>>();
    const std::size_t first = stack.size();
};

/// The object's first `T` that is active and enabled, or null.
template <class T>
T* FindEnabled(const SceneObject& object) {
    for (const Ref<Component>& component : object.GetAllComponents()) {
        if (component->IsActiveAndEnabled() && component->GetType().IsA(TypeOf<T>())) {
            return static_cast<T*>(component.Get());
        }
    }
    return nullptr;
}

} // namespace Engine
