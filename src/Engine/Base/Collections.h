#pragma once

#include "Engine/Base/Ref.h"

#include <cstdint>
#include <map>
#include <vector>

inline namespace Engine {

/// Binary data. Scripts see it as a string.
using Bytes = std::vector<std::uint8_t>;

// Collections that scripts and native code share, as `Ref<List<int>>`: each sees what the other
// writes. What is only handed over once is a plain `std::vector`. A loop that calls into scripts
// must walk `items` by index, or a copy.

template <class T>
class SharedItems : public RefCounted {
public:
    using Item = T;

    SharedItems() = default;
    explicit SharedItems(std::vector<T> items) : items(std::move(items)) {}

    int GetCount() const { return static_cast<int>(items.size()); }

    /// Throws when `index` is out of range.
    decltype(auto) At(int index) { return items[CheckIndex(index, items.size())]; }
    decltype(auto) At(int index) const { return items[CheckIndex(index, items.size())]; }

    std::vector<T> items;
};

/// Scripts can change its elements, but not its length.
template <class T>
class Array final : public SharedItems<T> {
public:
    using SharedItems<T>::SharedItems;
};

template <class T>
class List final : public SharedItems<T> {
public:
    using SharedItems<T>::SharedItems;
};

template <class Key, class Value>
class Dictionary final : public RefCounted {
public:
    std::map<Key, Value> items;
};

/// A value record on the heap, where a script or a `Variant` can hold it.
template <class T>
class Boxed final : public RefCounted {
public:
    explicit Boxed(T value) : value(std::move(value)) {}

    std::string ToString() const override {
        if constexpr (requires { value.ToString(); }) {
            return value.ToString();
        } else {
            return ReadableName(typeid(T));
        }
    }

    T value;
};

} // namespace Engine
