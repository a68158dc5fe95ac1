#pragma once

#include "Engine/Base/Ref.h"

#include <atomic>
#include <string>

inline namespace Engine {

class Object;
class Type;
template <class T>
class FieldTable;
template <class T>
class Handle;

/// Opens the body of every class derived from `Object`. Its other half is `DEFINE_TYPE`
/// (FieldTable.h). `BaseClass` is the nearest base that has a type of its own.
#define DECLARE_TYPE(Class, BaseClass)                                                             \
public:                                                                                            \
    using Self = Class;                                                                            \
    using Base = BaseClass;                                                                        \
    static const Engine::Type staticType;                                                          \
    static void Describe(Engine::FieldTable<Class>& table);                                        \
    const Engine::Type& GetType() const override {                                                 \
        return staticType;                                                                         \
    }

/// Tells whether an object is alive without touching it. Any thread may ask, while another makes
/// or ends objects.
class Lifetime {
public:
    Lifetime() = default;

    /// Null once the object has been destroyed.
    Object* Get() const noexcept {
        if (!slot || slot->id.load(std::memory_order_acquire) != id) {
            return nullptr;
        }
        Object* const object = slot->object.load(std::memory_order_acquire);
        // The slot may have passed to a new object in between, which is published before its id.
        return slot->id.load(std::memory_order_acquire) == id ? object : nullptr;
    }

    /// The same as a non-null `Get`, in one read of the slot: an id is never reused, and it is
    /// withdrawn before the object.
    bool IsAlive() const noexcept { return slot && slot->id.load(std::memory_order_acquire) == id; }

    /// The object's instance id, also after its end; 0 for no object.
    int GetId() const noexcept { return id; }

    /// Brings what `Get` reads into the processor's cache ahead of time, for long walks.
    void Prefetch() const noexcept { __builtin_prefetch(slot); }

private:
    friend class Object;

    /// Slots are reused and never freed; an id is never reused. An object is published before its
    /// id, and its id withdrawn before the object.
    struct Slot {
        std::atomic<Object*> object = nullptr;
        std::atomic<int> id = 0;
    };
    struct Slots;

    Slot* slot = nullptr;
    int id = 0;
};

/// A scene object, a component or an asset: it has a name, a run-time type with authored fields,
/// and a life that `Destroy` ends. Main thread, but an asset may be made or dropped on any.
class Object : public RefCounted {
public:
    using Self = Object;
    static const Type staticType;

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() override;

    virtual const Type& GetType() const = 0;
    virtual const std::string& GetName() const = 0;
    virtual void SetName(std::string name) = 0;
    std::string ToString() const override;

    int GetInstanceID() const { return lifetime.GetId(); }
    const Lifetime& GetLifetime() const { return lifetime; }
    bool IsAlive() const { return lifetime.IsAlive(); }

    /// Ends the object at the end of this frame. Does nothing without a live object.
    static void Destroy(const Handle<Object>& object);

    /// Ends the object now. Its memory lasts until the frame ends, so `this` stays usable in
    /// every method that is under way.
    static void DestroyImmediate(const Handle<Object>& object);

    /// The end of a frame: carries out `Destroy` and frees what was destroyed.
    static void CollectDestroyed();

    /// Called when a load or a copy has filled the authored fields, before anything wakes. May
    /// throw to refuse them.
    virtual void OnFieldsSet() {}

protected:
    Object();

    /// Takes the object out of the world, ending with `EndLife`. May be re-entered.
    virtual void TearDown() { EndLife(); }

    /// Turns every handle false, and keeps the memory until the frame ends.
    void EndLife();

    /// The frame in which the object ended is over: forget every plain pointer to others.
    virtual void OnCollected() {}

private:
    friend class LifeTie;

    void ReleaseSlot();

    // Before `lifetime`, where it fills the base's padding.
    /// Whether a `LifeTie` was ever made for the object, so that most ends look for none.
    bool tied = false;
    Lifetime lifetime;
};

template <class T>
const Type& TypeOf() {
    static_assert(std::is_same_v<typename T::Self, T>, "the class lacks DECLARE_TYPE");
    return T::staticType;
}

} // namespace Engine
