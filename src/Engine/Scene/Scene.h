#pragma once

#include "Engine/Base/Ref.h"

#include <span>
#include <vector>

inline namespace Engine {

class SceneObject;

/// A set of root objects that are loaded and unloaded together. Main thread.
class Scene final : public RefCounted {
public:
    /// Use `Open`.
    explicit Scene(std::string name) : name(std::move(name)) {}

    /// Adds an empty scene. Unless `additive`, it becomes the active one and the other loaded
    /// scenes are unloaded.
    static Ref<Scene> Open(std::string name, bool additive);

    /// Where new objects go.
    static Scene& Active();
    /// Holds what survives scene loads.
    static Scene& Persistent();
    /// Nothing in it is ever active: it holds templates, and trees that are still being built.
    static Scene& Templates();

    /// The opened scenes that are not unloaded, oldest first.
    static const std::vector<Ref<Scene>>& GetLoaded();
    /// Those, and the persistent scene.
    static std::vector<Ref<Scene>> GetRunning();

    const std::string& GetName() const { return name; }
    bool IsLoaded() const { return loaded; }
    std::span<SceneObject* const> GetRoots() const { return roots; }

    void MakeActive();

    /// Makes the objects roots of this scene. They wake only when all have arrived, so that they
    /// can find each other.
    void Adopt(std::span<SceneObject* const> objects);

    /// Destroys the scene's objects at once. The persistent scene and the templates refuse.
    void Unload();

private:
    friend class Loop;
    friend class SceneObject;

    static void DestroyEverything();
    void DestroyRoots();
    void RequireLoaded() const;

    std::string name;
    std::vector<SceneObject*> roots;
    bool loaded = true;
};

} // namespace Engine
