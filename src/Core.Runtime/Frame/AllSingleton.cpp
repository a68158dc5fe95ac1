/*
 * Keeps the plain singletons in the order they were added and, apart from them, the scene object
 * for the component ones. Whichever call first needs the registry builds it, which also hooks
 * `DisposeAll` into shutdown.
 */
#include "Core.Runtime/Frame/AllSingleton.h"

#include "Engine/Base/Immortal.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Loop.h"
#include "Engine/Scene/SceneObject.h"

namespace {

struct Registry {
    // The frame driver disposes all at quit, but the destruction that follows may make new ones.
    Registry() { Loop::Add(Stage::Shutdown, &AllSingleton::DisposeAll); }

    std::vector<Ref<IDisposable>> all;
    Handle<SceneObject> carrier;
};

} // namespace

void AllSingleton::Add(Ref<IDisposable> singleton) {
    Immortal<Registry>().all.push_back(std::move(singleton));
}

Handle<SceneObject> AllSingleton::GetSingleton() {
    Handle<SceneObject>& carrier = Immortal<Registry>().carrier;
    if (!carrier) {
        carrier = SceneObject::Create("Singleton");
        carrier->KeepAcrossScenes();
    }
    return carrier;
}

void AllSingleton::DisposeAll() {
    Registry& registry = Immortal<Registry>();
    // The list is emptied before the loop, so a `Dispose` that adds a singleton cannot disturb the
    // iteration.
    for (const Ref<IDisposable>& singleton : std::exchange(registry.all, {})) {
        Log::Guard([&] { singleton->Dispose(); });
    }
    Object::Destroy(registry.carrier);
}
