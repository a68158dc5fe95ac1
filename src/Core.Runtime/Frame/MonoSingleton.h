#pragma once

#include "Core.Runtime/Frame/AllSingleton.h"
#include "Engine/Scene/SceneObject.h"

/// The base of a component `T` with one instance, added on first use to the scene object of
/// `AllSingleton`. `T` declares `Component` as its base type. Main thread.
template <class T>
class MonoSingleton : public Component {
public:
    static Handle<T> Instance() {
        if (!instance) {
            // Not left to Awake alone: on an object that a script has deactivated it does not come.
            instance = AllSingleton::GetSingleton()->AddComponent<T>();
        }
        return instance;
    }

    static bool IsCreated() { return static_cast<bool>(instance); }

    /// The instance without making one: empty when there is none. For what must not start a
    /// service again, such as drawing after its end.
    static Handle<T> Existing() { return instance; }

    void Awake() override {
        if (!instance || instance.Get() == this) {
            instance = static_cast<T*>(this);
            OnCreate();
        }
    }

    void OnDestroy() override { OnDispose(); }

protected:
    /// Only for the instance; a second component added by hand does not get it.
    virtual void OnCreate() = 0;

    /// For every component of the class.
    virtual void OnDispose() = 0;

private:
    static inline constinit Handle<T> instance;
};
