#pragma once

#include "Engine/Scene/SceneObject.h"

inline namespace Engine {

inline constexpr int AllLayers = -1;
/// Rays pass through layer 2 unless they ask for it.
inline constexpr int DefaultRaycastLayers = ~(1 << 2);

inline bool IsInLayers(const Component& component, int layerMask) {
    return (layerMask >> component.GetSceneObject().GetLayer() & 1) != 0;
}

} // namespace Engine
