#pragma once

#include "Engine/Math/AnimationCurve.h"
#include "Engine/Scene/Component.h"

/// Holds an authored curve on a template: the soldiers' curved moves take theirs from one.
class CurveContainer final : public Component {
    DECLARE_TYPE(CurveContainer, Component)

public:
    AnimationCurve curve;
    /// Authored, and read by nothing.
    float xSpeed = 0;
};
