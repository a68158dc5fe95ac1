#pragma once

#include "Engine/Base/Variant.h"
#include "Engine/Scene/SceneObject.h"

/// One instance of a `GameObjectPool`.
struct PoolGameObject final : RefCounted {
    Handle<SceneObject> _go;
    Handle<Transform> _tr;
    /// Free for the scripts.
    Variant userData;
    /// Unset once the pool has destroyed the instance.
    std::optional<std::string> poolName;
};
