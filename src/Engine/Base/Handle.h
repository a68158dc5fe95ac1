#pragma once

#include "Engine/Base/Object.h"

inline namespace Engine {

/// A weak hold on a scene object or a component: false once the object is destroyed, and throwing
/// `NullReferenceError` when used then. `T` may be incomplete, or an interface of the object.
///
/// Two handles are equal when they were made for the same object, so a handle stays a sound map
/// key after its object has gone.
template <class T>
class Handle {
public:
    Handle() noexcept = default;
    Handle(std::nullptr_t) noexcept {}

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(U* object) noexcept
        : object(object), lifetime(object ? object->GetLifetime() : Lifetime()) {}

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(U& object) noexcept : Handle(&object) {}

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Ref<U>& object) noexcept : Handle(object.Get()) {}

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) noexcept : object(other.Get()), lifetime(other.lifetime) {}

    explicit operator bool() const noexcept { return lifetime.IsAlive(); }
    T* Get() const noexcept { return lifetime.IsAlive() ? object : nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!lifetime.IsAlive()) {
            ThrowNullReference();
        }
        return object;
    }

    /// The whole object, whatever is known of `T`; null once it is destroyed.
    Object* GetRoot() const noexcept { return lifetime.Get(); }

    /// The object's instance id, also after its end; 0 for a handle that never had one.
    int GetId() const noexcept { return lifetime.GetId(); }

    /// Brings what a test of the handle reads, and the start of the object, into the processor's
    /// cache ahead of time, for a walk over more handles than the cache holds. It tests nothing,
    /// and reads nothing of an object that has ended.
    void Prefetch() const noexcept {
        lifetime.Prefetch();
        __builtin_prefetch(object);
    }
    /// Only what a test of the handle reads.
    void PrefetchLiveness() const noexcept { lifetime.Prefetch(); }
    /// The same as `Prefetch`, where `fetch` asks for the parts of the object that will be read:
    /// it is given the object's address, alive or not, and must do no more than prefetch from it.
    template <class Fetch>
    void Prefetch(Fetch fetch) const noexcept {
        lifetime.Prefetch();
        if (object) {
            fetch(object);
        }
    }

    /// Empty unless the object is alive and a `U`.
    template <class U>
    Handle<U> As() const {
        Handle<U> cast;
        if ((cast.object = dynamic_cast<U*>(GetRoot()))) {
            cast.lifetime = lifetime;
        }
        return cast;
    }

    template <class U>
    bool operator==(const Handle<U>& other) const noexcept {
        return GetId() == other.GetId();
    }
    bool operator==(const T* other) const noexcept { return Get() == other; }
    bool operator<(const Handle& other) const noexcept { return GetId() < other.GetId(); }

private:
    template <class U>
    friend class Handle;

    T* object = nullptr;
    Lifetime lifetime;
};

template <class T>
Handle(T*) -> Handle<T>;

template <class T>
inline constexpr bool isHandle = false;
template <class T>
inline constexpr bool isHandle<Handle<T>> = true;

} // namespace Engine

template <class T>
struct std::hash<Engine::Handle<T>> {
    std::size_t operator()(const Engine::Handle<T>& handle) const noexcept {
        return static_cast<std::size_t>(handle.GetId());
    }
};
