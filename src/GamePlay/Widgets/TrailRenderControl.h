#pragma once

#include "Engine/Base/LifeTie.h"
#include "Engine/Render/TrailRenderer.h"

#include <map>
#include <vector>

/// Clears the trails under a scene object: those that were there, active, the first time it was
/// asked for that object. Main thread.
class TrailRenderControl final : public Component {
    DECLARE_TYPE(TrailRenderControl, Component)

public:
    void ClearTrailRenderPoint(const Handle<SceneObject>& gameObject);

    /// The objects whose trails it remembers.
    std::size_t GetRememberedCount() const { return gameObjectTrailRenders.size(); }

private:
    struct Remembered {
        std::vector<Handle<TrailRenderer>> trails;
        /// Forgets the object as it ends.
        LifeTie tie;
    };

    std::map<Handle<SceneObject>, Remembered> gameObjectTrailRenders;
};
