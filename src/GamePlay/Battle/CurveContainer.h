#pragma once

#include "Engine/Math/AnimationCurve.h"
#include "Engine/Scene/Component.h"

/// Carries a curve on a template object, where code that loads the template can take it. Owned by
/// its scene object; main thread.
class CurveContainer final : public Component {
    DECLARE_TYPE(CurveContainer, Component)

public:
    AnimationCurve curve;
    /// Kept with the curve; nothing reads it.
    float xSpeed = 0;
};
