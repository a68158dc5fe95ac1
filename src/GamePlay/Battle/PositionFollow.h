#pragma once

#include "Engine/Scene/Component.h"

/// Keeps its object at the world position of another transform, from its start and then every
/// frame; rotation and scale stay its own. Owned by its scene object; main thread.
class PositionFollow final : public Component {
    DECLARE_TYPE(PositionFollow, Component)

public:
    /// None, or a destroyed one, leaves the object where it is.
    Handle<Transform> targetTrf;

    void Start() override { Follow(); }
    void Update() override { Follow(); }

private:
    void Follow();
};
