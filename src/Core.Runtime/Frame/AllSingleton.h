#pragma once

#include "Engine/Base/Handle.h"

inline namespace Engine {
class SceneObject;
}

class IDisposable {
public:
    virtual void Dispose() = 0;

protected:
    ~IDisposable() = default;
};

/// Ends every singleton when the application quits. Main thread.
class AllSingleton {
public:
    static void Add(Ref<IDisposable> singleton);

    /// The scene object "Singleton", which carries every `MonoSingleton` and survives scene loads.
    static Handle<SceneObject> GetSingleton();

    /// Disposes the plain singletons in the order of their creation, then destroys the scene
    /// object.
    static void DisposeAll();
};
