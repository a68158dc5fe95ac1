#pragma once

#include "Engine/Base/Asset.h"
#include "Engine/Base/Collections.h"

struct lua_State;

namespace Binding {

/// A native class as the binding runtime knows it, published or not. There is one per C++ class
/// (`classOf`), shared by every Lua state.
struct ClassInfo {
    static constexpr std::size_t deepest = 12;

    /// True when `other` is known to be this class or a base of it. One load and one comparison;
    /// false also for what only a `dynamic_cast` can tell, such as an interface.
    bool IsKnownAs(const ClassInfo& other) const { return lineage[other.depth] == &other; }

    /// Fills `lineage`, here and in the bases.
    void TraceLineage();

    /// The Lua path, or else the C++ name.
    std::string GetName() const;

    const std::type_info& native;
    bool (*isInstance)(const RefCounted* object);
    ClassInfo* base;
    /// For scene objects, components and assets.
    const Type* type;
    /// Handles of it are weak, and need no finalizer.
    bool sceneOwned;
    /// For a collection, which is published when one is first pushed.
    void (*publishOnDemand)(lua_State* L);

    std::size_t depth = 0;
    const ClassInfo* lineage[deepest] = {};
};

template <class T>
concept EngineClass = std::is_base_of_v<Object, T>;

template <class T>
inline constexpr bool isCollection = false;
template <class T>
inline constexpr bool isCollection<Array<T>> = true;
template <class T>
inline constexpr bool isCollection<List<T>> = true;
template <class Key, class Value>
inline constexpr bool isCollection<Dictionary<Key, Value>> = true;

/// Defined in Module.h.
template <class Collection>
void PublishCollection(lua_State* L);

template <class T>
constexpr ClassInfo DescribeClass();

template <class T>
inline constinit ClassInfo classOf = DescribeClass<T>();

template <class T>
constexpr ClassInfo DescribeClass() {
    ClassInfo info{typeid(T),
                   [](const RefCounted* object) { return dynamic_cast<const T*>(object) != nullptr; },
                   nullptr,
                   nullptr,
                   SceneOwned<T>,
                   nullptr};
    if constexpr (!std::is_same_v<T, RefCounted>) {
        info.base = &classOf<RefCounted>;
    }
    if constexpr (EngineClass<T>) {
        if constexpr (!std::is_same_v<typename T::Self, T>) {
            info.base = &classOf<typename T::Self>;
        } else {
            info.type = &T::staticType;
            if constexpr (!std::is_same_v<T, Object>) {
                info.base = &classOf<typename T::Base>;
            }
        }
    }
    if constexpr (isCollection<T>) {
        info.publishOnDemand = &PublishCollection<T>;
    }
    return info;
}

} // namespace Binding
