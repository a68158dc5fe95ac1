#pragma once

#include "Engine/Base/Handle.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Scene/SceneObject.h"

inline namespace Engine {

class Camera;

/// A graphic or a scroll view under a point of the screen. Without an object it stands for no hit.
struct RaycastResult {
    Handle<SceneObject> sceneObject;
    /// The camera that it was seen through; none under an overlay canvas.
    Handle<Camera> camera;
    Vector2 screenPosition;
    Vector3 worldPosition;
};

} // namespace Engine
