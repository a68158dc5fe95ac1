#pragma once

#include "Engine/Animation/AnimationState.h"
#include "Engine/Scene/Stepped.h"

inline namespace Engine {

/// Plays clips by name on its object's tree, in scaled time, without a state machine. Disabling it
/// stops and rewinds them.
class Animation final : public Component, private Stepped {
    DECLARE_TYPE(Animation, Component)

public:
    /// Plays the default clip each time it is enabled.
    bool playAutomatically = true;

    /// The default clip. Setting one that it does not hold adds it.
    const Ref<AnimationClip>& GetClip() const { return clip; }
    void SetClip(Ref<AnimationClip> value);

    /// Takes the place of a state with the same name.
    void AddClip(Ref<AnimationClip> added, std::string name);

    /// In the order of adding.
    const std::vector<Ref<AnimationState>>& GetStates() const { return states; }
    int GetClipCount() const { return static_cast<int>(states.size()); }
    /// Empty when there is none of that name.
    Ref<AnimationState> GetState(std::string_view name) const;

    // Without a name, `Play` means the default clip and the other two mean every clip.

    /// Plays the clip on from its time, and stops the others. False when there is no such clip.
    bool Play(std::string_view name = {});
    /// Rewinds too; the pose stays.
    void Stop(std::string_view name = {});
    bool IsPlaying(std::string_view name = {}) const;

    /// Shows the playing clips' poses now, without events.
    void Sample();

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnFieldsSet() override;

private:
    void Step() override;
    Ref<AnimationState> FindStateOf(const Ref<AnimationClip>& wanted) const;
    void EnsureStateFor(const Ref<AnimationClip>& wanted);
    Playhead& Prepare(AnimationState& state) const;

    Ref<AnimationClip> clip;
    std::vector<Ref<AnimationClip>> clips;

    std::vector<Ref<AnimationState>> states;
};

} // namespace Engine
