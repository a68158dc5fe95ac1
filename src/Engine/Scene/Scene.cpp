/*
 * Keeps track of which scenes are loaded and which one is active, and destroys their objects when
 * they go. Between calls at least one scene is loaded and the active scene is among the loaded
 * ones; `Open`, `MakeActive` and `Unload` each preserve this. The persistent scene and the
 * templates stand outside that list. Unloading and the final teardown both go through
 * `DestroyRoots`, whose handlers may call back into this code, so walks use copies of the lists.
 */
#include "Engine/Scene/Scene.h"

#include "Engine/Base/Immortal.h"
#include "Engine/Scene/SceneObject.h"

#include <algorithm>

inline namespace Engine {

namespace {

struct Scenes {
    Ref<Scene> persistent = MakeRef<Scene>("Persistent");
    Ref<Scene> templates = MakeRef<Scene>("Templates");
    Ref<Scene> active = MakeRef<Scene>("Untitled");
    // Must be declared after `active`, which its initialiser reads.
    std::vector<Ref<Scene>> loaded = {active};
};

} // namespace

Ref<Scene> Scene::Open(std::string name, bool additive) {
    auto& scenes = Immortal<Scenes>();
    // A copy, because `Unload` erases from the list. The new scene is added and made active first,
    // so objects that destroy handlers create go there: [A, B] becomes [A, B, C], then [C].
    const std::vector<Ref<Scene>> earlier = scenes.loaded;
    const Ref<Scene> opened = MakeRef<Scene>(std::move(name));
    scenes.loaded.push_back(opened);
    if (!additive) {
        scenes.active = opened;
        for (const Ref<Scene>& scene : earlier) {
            scene->Unload();
        }
    }
    return opened;
}

Scene& Scene::Active() {
    return *Immortal<Scenes>().active;
}

Scene& Scene::Persistent() {
    return *Immortal<Scenes>().persistent;
}

Scene& Scene::Templates() {
    return *Immortal<Scenes>().templates;
}

const std::vector<Ref<Scene>>& Scene::GetLoaded() {
    return Immortal<Scenes>().loaded;
}

std::vector<Ref<Scene>> Scene::GetRunning() {
    std::vector<Ref<Scene>> running = GetLoaded();
    // Last, so that in a teardown the persistent objects outlive those of the other scenes.
    running.emplace_back(&Persistent());
    return running;
}

void Scene::MakeActive() {
    if (std::ranges::count(GetLoaded(), Ref<Scene>(this)) == 0) {
        throw std::invalid_argument("only a loaded scene can be the active one: " + name);
    }
    Immortal<Scenes>().active = Ref<Scene>(this);
}

void Scene::Adopt(std::span<SceneObject* const> objects) {
    RequireLoaded();
    SceneObject::MoveToScene(objects, *this);
}

void Scene::Unload() {
    if (this == &Persistent() || this == &Templates()) {
        throw std::invalid_argument("this scene cannot be unloaded: " + name);
    }
    // Cleared before anything is destroyed: a nested `Unload` returns here, and `Adopt` refuses to
    // move objects into a scene that is going away.
    if (!std::exchange(loaded, false)) {
        return;
    }
    // Holds the scene alive once the lists drop their references, until its roots are gone.
    const Ref<Scene> self(this);
    auto& scenes = Immortal<Scenes>();
    std::erase(scenes.loaded, self);
    if (scenes.loaded.empty()) {
        scenes.loaded.push_back(MakeRef<Scene>("Untitled"));
    }
    if (scenes.active == self) {
        // The newest remaining scene takes over: with [A, B, C] loaded, unloading an active C
        // makes B active.
        scenes.active = scenes.loaded.back();
    }
    DestroyRoots();
}

void Scene::DestroyEverything() {
    // A destroy handler may create objects, as a lazy singleton does; one that always does must
    // not keep the application from ending.
    constexpr int rounds = 4;
    for (int round = 0; round < rounds; ++round) {
        for (const Ref<Scene>& scene : GetRunning()) {
            scene->DestroyRoots();
        }
        Object::CollectDestroyed();
    }
    // Templates go after the rounds, so a destroy handler there can still copy one.
    Templates().DestroyRoots();
    Object::CollectDestroyed();
}

void Scene::DestroyRoots() {
    // Newest first: what came later may still use what came earlier.
    for (const Handle<SceneObject>& root :
         std::vector<Handle<SceneObject>>(roots.rbegin(), roots.rend())) {
        // The handler of an earlier root may have destroyed this one or moved it to another scene,
        // where it must survive.
        if (root && &root->GetScene() == this) {
            Object::DestroyImmediate(root);
        }
    }
}

void Scene::RequireLoaded() const {
    if (!loaded) {
        throw std::invalid_argument("the scene has been unloaded: " + name);
    }
}

} // namespace Engine
