#pragma once

#include <atomic>
#include <string>
#include <typeinfo>

inline namespace Engine {

/// The root of everything that a script or a callback can hold. Made with `MakeRef`, shared
/// through `Ref`, freed by whichever thread drops the last one.
class RefCounted {
public:
    virtual ~RefCounted() = default;

    /// What a script's `tostring` gives; by default the name of the class.
    virtual std::string ToString() const;

protected:
    RefCounted() = default;
    RefCounted(const RefCounted&) noexcept {}
    RefCounted& operator=(const RefCounted&) noexcept { return *this; }

private:
    template <class T>
    friend class Ref;
    /// Changes a list of callbacks in place when nothing else holds it.
    friend class CallbackList;

    void AddReference() const noexcept { references.fetch_add(1, std::memory_order_relaxed); }
    void DropReference() const noexcept;

    // Starts at the one that MakeRef adopts, so that a constructor may hand `this` around.
    mutable std::atomic<int> references{1};
};

/// The name of a C++ type as the source spells it.
std::string ReadableName(const std::type_info& type);

} // namespace Engine
