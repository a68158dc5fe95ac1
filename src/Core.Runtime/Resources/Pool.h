#pragma once

#include "Engine/Scene/SceneObject.h"

#include <unordered_map>
#include <unordered_set>

/// Reuses instances by their resource path. A parked instance is handed out as it lies: inactive,
/// under the pool's root and far above the world. Parked instances end with their scene. Main
/// thread.
class Pool final : public RefCounted {
public:
    using Loaded = Callback<void(Handle<SceneObject>)>;

    static Ref<Pool> GetInstance();

    /// The last parked instance, or a new one. Empty when that cannot be loaded.
    Handle<SceneObject> GetObj(const std::string& path);

    /// Calls back at once with a parked instance, and with nothing for an empty path. A load that
    /// fails never calls back, but calls `failed` when given, perhaps at once.
    void GetObjAsync(const std::string& path, Loaded loaded, const Action& failed = {});

    /// Parks an instance of this pool, and destroys any other object.
    void DestroyObj(const Handle<SceneObject>& instance);

private:
    Transform& GetRoot();
    Handle<SceneObject> TakeParked(const std::string& path);
    void Remember(const Handle<SceneObject>& instance, const std::string& path);

    Handle<SceneObject> root;
    std::unordered_map<std::string, std::vector<Handle<SceneObject>>> parked;
    /// The ids of what `parked` holds, so that parking tells a second parking at once, however
    /// many lie parked (a battle's end gives back its effects all in one step).
    std::unordered_set<int> parkedIds;
    std::unordered_map<Handle<SceneObject>, std::string> pathOf;
    /// The size at which `pathOf` is next cleared of destroyed instances.
    std::size_t sweepAt = 0;
};
