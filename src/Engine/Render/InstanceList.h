#pragma once

#include "Engine/Base/Immortal.h"
#include "Engine/Base/Ref.h"

#include <mutex>
#include <vector>

inline namespace Engine {

/// The assets of one class that exist, without keeping them alive. Each is added once it is whole,
/// on any thread, and removes itself when it goes.
template <class T>
class InstanceList {
public:
    static void Add(T& asset) {
        InstanceList& list = Immortal<InstanceList>();
        const std::lock_guard lock(list.mutex);
        list.assets.push_back(&asset);
    }

    static void Remove(T& asset) {
        InstanceList& list = Immortal<InstanceList>();
        const std::lock_guard lock(list.mutex);
        std::erase(list.assets, &asset);
    }

    /// Oldest first, without those that were destroyed. Main thread.
    static std::vector<Ref<T>> GetAll() {
        InstanceList& list = Immortal<InstanceList>();
        const std::lock_guard lock(list.mutex);
        std::vector<Ref<T>> alive;
        for (T* asset : list.assets) {
            if (asset->IsAlive()) {
                alive.emplace_back(asset);
            }
        }
        return alive;
    }

private:
    std::mutex mutex;
    std::vector<T*> assets;
};

} // namespace Engine
