#pragma once

#include "Core.Runtime/Pools/GameObjectPools.h"
#include "Engine/Base/Collections.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Scene/Component.h"

#include <deque>
#include <map>
#include <optional>

inline namespace Engine {
class Shader;
class Sprite;
class Texture;
} // namespace Engine

/// The root of a world view, which fills the view with many instances of templates that it has
/// preloaded: at once, or a few a frame. Every template has a pool, whose parked instances wait
/// under the view's own object. A component of the scene; main thread.
///
/// What fails is logged, and answered with null or nothing; nothing throws to the scripts.
class SceneViewBase final : public Component {
    DECLARE_TYPE(SceneViewBase, Component)

public:
    /// A shader to put on a tree of renderers, and the one to give back.
    struct ShaderSwitch {
        static void Describe(FieldTable<ShaderSwitch>& table);

        Ref<Shader> Orignal;
        Ref<Shader> ChangTo;
    };

    /// A template's instance, or null.
    using InstanceCall = Callback<void(Handle<SceneObject>)>;

    /// Loads the template once; false when the path was asked for before, also in vain. The
    /// template's pool keeps `freeCount` parked instances when it is trimmed.
    bool AddPreload(const std::string& path, int freeCount);
    /// Preloads the paths, one new template a frame, and tells `callback` after each path how many
    /// are done. The first step runs at once.
    void BeginPreload(std::vector<std::string> paths, Callback<void(int)> callback);

    /// An instance from the template's pool, or null with an error. A zero `position`, `scale` or
    /// rotation (all four components) is not applied; a parent keeps the instance's world pose,
    /// and then `position` is local, and so is `rotation` unless `worldRotate`.
    Handle<SceneObject> Instantiate(const std::string& path, Vector3 position, Quaternion rotation,
                                    Vector3 scale, const Handle<Transform>& parent,
                                    bool worldRotate);
    /// Calls back at once with a parked instance, or with null for a path that is not preloaded;
    /// else queues the request, and serves up to `OneFrameInstantiateCount` a frame, in order. A
    /// request queued before `ReleasePreload` gets null. Without a callback it does nothing.
    void InstantiateAsync(const std::string& path, InstanceCall callback);
    /// Parks the instance, once; for a path that is not preloaded it destroys the instance.
    void Release(const std::string& path, const Handle<SceneObject>& instance);

    Handle<SceneObject> GetPrefab(const std::string& path) const;
    /// Gives the instance's first sprite renderer the sprite of the template's first one.
    void ChangeSprite(const Handle<SceneObject>& instance, const Handle<SceneObject>& prefab);
    void ChangeSpriteByPath(const Handle<SceneObject>& instance, const std::string& path);
    /// Puts switch `index`'s `ChangTo` shader, or its `Orignal` one, on the instance's renderers.
    void ChageShader(int index, const Handle<SceneObject>& instance, bool change);

    /// Forgets every template and destroys the parked instances. The bundles stay referenced, and
    /// the instances handed out are the caller's.
    void ReleasePreload();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    Ref<Texture> landform;
    Ref<Array<ShaderSwitch>> _ShaderSwitchs;
    int OneFrameInstantiateCount = 10;
    /// Kept for the scripts; nothing reads it.
    float GCTimeS = 600;

private:
    struct Request {
        void RemoveAllListeners() { callback = nullptr; }

        Handle<SceneObject> prefab;
        InstanceCall callback;
        /// Of the templates of the time; `ReleasePreload` begins a new one.
        unsigned generation;
    };

    Core::GameObjectPools& Pools();
    /// The template of a preloaded path; null when it did not load or was not asked for.
    const Handle<SceneObject>* Find(const std::string& path) const;
    Routine Preload(std::vector<std::string> paths);
    void ServeQueue();

    std::optional<Core::GameObjectPools> _GameObjectPools;
    std::map<std::string, Handle<SceneObject>, std::less<>> _Prefabs;
    std::map<Handle<SceneObject>, Ref<Sprite>> _Prefab2Sprites;
    Callback<void(int)> _cbPreProgress;
    std::deque<Request> _InstantiateQueue;
    unsigned generation = 0;
};
