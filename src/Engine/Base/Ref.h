#pragma once

#include "Engine/Base/Errors.h"
#include "Engine/Base/RefCounted.h"

#include <type_traits>
#include <utility>

inline namespace Engine {

/// A shared hold on a plain object or an asset. Throws `NullReferenceError` when used empty.
/// `T` may be incomplete, or an interface of the object.
template <class T>
class Ref {
public:
    Ref() noexcept = default;
    Ref(std::nullptr_t) noexcept {}

    /// One more hold on an object that `MakeRef` made. Explicit, so that an object made otherwise
    /// is not held by accident.
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    explicit Ref(U* object) noexcept : Ref(object, object) {}

    Ref(const Ref& other) noexcept : Ref(other.object, other.root) {}
    Ref(Ref&& other) noexcept
        : object(std::exchange(other.object, nullptr)), root(std::exchange(other.root, nullptr)) {}

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(Ref<U> other) noexcept
        : object(std::exchange(other.object, nullptr)), root(std::exchange(other.root, nullptr)) {}

    ~Ref() {
        if (root) {
            root->DropReference();
        }
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(object, other.object);
        std::swap(root, other.root);
        return *this;
    }

    explicit operator bool() const noexcept { return object != nullptr; }
    T* Get() const noexcept { return object; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!object) {
            ThrowNullReference();
        }
        return object;
    }

    /// The whole object, whatever is known of `T`.
    RefCounted* GetRoot() const noexcept { return root; }

    /// Empty unless the object is a `U`.
    template <class U>
    Ref<U> As() const {
        U* const cast = dynamic_cast<U*>(root);
        return cast ? Ref<U>(cast, root) : Ref<U>();
    }

    template <class U>
    bool operator==(const Ref<U>& other) const noexcept {
        return root == other.GetRoot();
    }
    bool operator==(const T* other) const noexcept { return object == other; }
    bool operator<(const Ref& other) const noexcept { return root < other.root; }

private:
    template <class U>
    friend class Ref;
    template <class U, class... Args>
    friend Ref<U> MakeRef(Args&&... args);

    Ref(T* object, const RefCounted* root) noexcept
        : object(object), root(const_cast<RefCounted*>(root)) {
        if (root) {
            root->AddReference();
        }
    }

    T* object = nullptr;
    RefCounted* root = nullptr;
};

template <class T, class... Args>
Ref<T> MakeRef(Args&&... args) {
    Ref<T> made;
    made.object = new T(std::forward<Args>(args)...);
    made.root = made.object;
    return made;
}

template <class T>
inline constexpr bool isRef = false;
template <class T>
inline constexpr bool isRef<Ref<T>> = true;

} // namespace Engine

template <class T>
struct std::hash<Engine::Ref<T>> {
    std::size_t operator()(const Engine::Ref<T>& ref) const noexcept {
        return std::hash<const void*>()(ref.GetRoot());
    }
};
