#pragma once

#include "Core.Runtime/Pools/ObjectPool.h"
#include "Engine/Base/Immortal.h"

#include <memory>
#include <unordered_set>

namespace Core {

/// Scratch collections that keep their memory from use to use. Main thread.
///
///     const auto found = ListPool<Handle<Renderer>>::Get();   // goes back at the end of the scope
///     root.CollectComponentsInChildren(*found);
template <class Collection>
class CollectionPool {
    using Owner = std::unique_ptr<Collection>;

    struct Pool : ObjectPool<Owner> {
        Pool()
            : ObjectPool<Owner>(
                  {.create = [] { return std::make_unique<Collection>(); },
                   .onRelease = [](const Owner& collection) { collection->clear(); }}) {}
    };

    struct Release {
        void operator()(Collection* collection) const {
            Immortal<Pool>().Release(Owner(collection));
        }
    };

public:
    using Lease = std::unique_ptr<Collection, Release>;

    /// Always empty.
    static Lease Get() { return Lease(Immortal<Pool>().Get().release()); }

    /// Frees the parked collections.
    static void Clear() { Immortal<Pool>().Clear(0); }
};

template <class T>
using ListPool = CollectionPool<std::vector<T>>;

template <class T>
using HashSetPool = CollectionPool<std::unordered_set<T>>;

} // namespace Core
