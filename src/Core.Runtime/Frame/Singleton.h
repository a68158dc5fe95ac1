#pragma once

#include "Core.Runtime/Frame/AllSingleton.h"
#include "Engine/Base/Immortal.h"
#include "Engine/Base/ScopeExit.h"

/// The base of a plain service `T` with one instance, made on first use and disposed when the
/// application quits. Main thread.
template <class T>
class Singleton : public RefCounted, public IDisposable {
public:
    static Ref<T> Instance() {
        if (Current()) {
            return Current();
        }
        const Ref<T> created = Current() = MakeRef<T>();
        static_cast<Singleton&>(*created).OnCreate();
        AllSingleton::Add(created);
        return created;
    }

    static bool IsCreated() { return static_cast<bool>(Current()); }

    /// Ends the shared instance, whichever object this is called on. The next `Instance` makes a
    /// new one.
    void Dispose() override {
        const Ref<Singleton> current = Current();
        if (current && !std::exchange(current->disposing, true)) {
            const ScopeExit forget([] { Current() = nullptr; });
            current->OnDispose();
        }
    }

protected:
    /// Inside both, `Instance` gives this object.
    virtual void OnCreate() = 0;
    virtual void OnDispose() = 0;

private:
    static Ref<T>& Current() {
        struct Slot {
            Ref<T> instance;
        };
        return Immortal<Slot>().instance;
    }

    bool disposing = false;
};
