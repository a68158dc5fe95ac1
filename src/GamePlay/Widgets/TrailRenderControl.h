#pragma once

#include "Engine/Render/TrailRenderer.h"

#include <map>
#include <vector>

/// Clears the trails under a scene object: those that were there, active, the first time it was
/// asked for that object. Main thread.
class TrailRenderControl final : public Component {
    DECLARE_TYPE(TrailRenderControl, Component)

public:
    void ClearTrailRenderPoint(const Handle<SceneObject>& gameObject);

private:
    /// Objects destroyed since are forgotten at the next call.
    std::map<Handle<SceneObject>, std::vector<Handle<TrailRenderer>>> gameObjectTrailRenders;
};
