#pragma once

#include "Engine/Base/EnumInfo.h"
#include "Engine/Base/Ref.h"
#include "Engine/Scene/Component.h"

inline namespace Engine {
class AnimationState;
class Animator;
} // namespace Engine

/// Starts its object's animation at a random point each time it is enabled, so that a crowd of
/// copies does not move in step. Main thread.
class RandomAnimation final : public Component {
    DECLARE_TYPE(RandomAnimation, Component)

public:
    /// What the object plays.
    enum class AnimationType { Animation, Animator };

    AnimationType type = AnimationType::Animation;

    void Awake() override;
    void OnEnable() override;

private:
    /// The first clip's, with `Animation`.
    Ref<AnimationState> state;
    Handle<Animator> animator;
};
ENUM_NAMES(RandomAnimation::AnimationType, Animation, Animator);
