#pragma once

#include "Engine/Base/Collections.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Scene/Component.h"

/// The authored points of a path, which ends where its object stands. A component of the scene;
/// main thread.
class PointToPointPath final : public Component {
    DECLARE_TYPE(PointToPointPath, Component)

public:
    /// A new array: `pathPoints`, then the object's local position.
    Ref<Array<Vector3>> GetPathPoints() const;

    Ref<Array<Vector3>> pathPoints;
};
