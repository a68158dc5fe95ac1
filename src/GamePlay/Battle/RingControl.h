#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Scene/Component.h"

inline namespace Engine {
class MeshRenderer;
} // namespace Engine

/// Feeds a ring marker's shader every frame: "_Color", the arc "_Degree" and "_Size", which is
/// `size` - 1, into the own material of `mesh`. Owned by its scene object; main thread.
class RingControl final : public Component {
    DECLARE_TYPE(RingControl, Component)

public:
    /// None stops the updates.
    Handle<MeshRenderer> mesh;
    Color color{0, 0, 0, 0};
    /// In degrees.
    float degree = 360;
    float size = 1;

    // The shader takes them in the next frame.
    void SetColor(Color c) { color = c; }
    void SetDegree(float c) { degree = c; }
    void SetSize(float s) { size = s; }

    void Update() override;
};
