#pragma once

#include "Engine/Physics/ContactReceiver.h"

#include <string>
#include <vector>

inline namespace Engine {
class Animator;
}

/// A state to play, and how long to wait afterwards before the next pick: between `minTime` and
/// `maxTime` seconds, at random.
struct AnimInfo {
    static void Describe(FieldTable<AnimInfo>& table);

    std::string stateName;
    float minTime = 0;
    float maxTime = 0;
};

/// One animator under the trigger, and its own countdown to the next idle pick.
struct AnimationObject {
    Handle<Animator> _animation;
    float nextAnimTime = 0;
};

/// Plays idle animations at random on the animators of its object's tree, each on a timer of its
/// own, and a greeting when the main character (a collider tagged "MainRole") walks into one of
/// its trigger colliders; while the character stays inside, the idle timers stop. A component of
/// the city's templates; main thread.
class AnimationTrigger final : public ContactReceiver {
    DECLARE_TYPE(AnimationTrigger, ContactReceiver)

public:
    std::vector<AnimInfo> idleAnimations;
    AnimInfo enterTriggerAnimation;
    /// The animators of its active tree, collected when it wakes.
    std::vector<AnimationObject> animObjects;
    /// Whether the main character is inside.
    bool enterTrggier = false;

    void Awake() override;
    void Update() override;
    /// Forgets the character as well as the contacts.
    void OnDisable() override;

private:
    void OnContact(const Contact& contact) override;
    /// Plays `info`'s state where the animator has it, and sets the next pick within its range.
    static void Play(AnimationObject& target, const AnimInfo& info);
};
