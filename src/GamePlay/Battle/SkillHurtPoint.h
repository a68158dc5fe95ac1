#pragma once

#include "Engine/Scene/Component.h"

/// Marks where a unit is hit, for the scripts to read: a point and the radius around it. A
/// component of the battle's templates; main thread.
class SkillHurtPoint final : public Component {
    DECLARE_TYPE(SkillHurtPoint, Component)

public:
    Handle<Transform> hurtPoint;
    float hurtRange = 0;
};
