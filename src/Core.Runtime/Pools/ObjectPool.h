#pragma once

#include "Core.Runtime/Frame/GameClient.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

namespace Core {

/// Keeps released objects for reuse, the latest first, and trims itself when left idle. `T` points
/// to the object: a `Ref`, a `Handle` or a `std::unique_ptr`. Main thread.
template <class T>
class ObjectPool {
public:
    /// Only `create` is needed. Each may use the pool.
    struct Hooks {
        std::function<T()> create;
        std::function<void(const T&)> onGet;
        std::function<void(const T&)> onRelease;
        std::function<void(const T&)> onTrim;
    };

    explicit ObjectPool(Hooks hooks) : hooks(std::move(hooks)) {}

    T Get() {
        lastReleaseTime = std::numeric_limits<float>::max();
        T element = TakeOrCreate();
        Run(hooks.onGet, element);
        return element;
    }

    /// Ignores an empty pointer, but does not notice the same object coming twice.
    void Release(T element) {
        if (!element) {
            return;
        }
        if (const Handle<IGameClient> client = GameClient::Get()) {
            lastReleaseTime = client->GetRealTimeFrame();
        }
        Run(hooks.onRelease, element);
        parked.push_back(std::move(element));
    }

    /// Whether `element` is parked.
    bool Contains(const T& element) const {
        return std::ranges::find(parked, element) != parked.end();
    }

    /// Drops parked objects until at most `limit` are left.
    void Clear(int limit) {
        while (GetCountInactive() > std::max(limit, 0)) {
            --countAll;
            Run(hooks.onTrim, Pop());
        }
    }

    /// Trims to `freeCount` when the last event was a release, at least `gcTimeS` of real time ago.
    void GC(float gcTimeS) {
        const Handle<IGameClient> client = GameClient::Get();
        if (client && client->GetRealTimeFrame() - lastReleaseTime >= gcTimeS) {
            Clear(freeCount);
        }
    }

    /// Objects made by the pool and not yet dropped.
    int GetCountAll() const { return countAll; }
    int GetCountInactive() const { return static_cast<int>(parked.size()); }
    int GetCountActive() const { return countAll - GetCountInactive(); }

    /// How many parked objects `GC` keeps.
    int freeCount = 10;

private:
    static void Run(const std::function<void(const T&)>& hook, const T& element) {
        if (hook) {
            hook(element);
        }
    }

    T Pop() {
        T element = std::move(parked.back());
        parked.pop_back();
        return element;
    }

    T TakeOrCreate() {
        // A parked scene object may have been destroyed meanwhile.
        for (; !parked.empty(); --countAll) {
            if (T element = Pop()) {
                return element;
            }
        }
        T element = hooks.create();
        ++countAll;
        return element;
    }

    Hooks hooks;
    std::vector<T> parked;
    float lastReleaseTime = 0;
    int countAll = 0;
};

} // namespace Core
