#pragma once

#include "Engine/Animation/AnimatorController.h"
#include "Engine/Animation/Playhead.h"
#include "Engine/Scene/Stepped.h"

inline namespace Engine {

/// What an animator does while no camera sees any renderer of its tree.
enum class AnimatorCullingMode {
    AlwaysAnimate,
    /// Time, transitions and events go on, but the pose is not written.
    CullUpdateTransforms,
    CullCompletely,
};
ENUM_NAMES(AnimatorCullingMode, AlwaysAnimate, CullUpdateTransforms, CullCompletely);

struct AnimatorStateInfo {
    bool IsName(std::string_view wanted) const { return !name.empty() && name == wanted; }

    /// Empty when there is no state.
    std::string name;
    /// In seconds, at the state's own speed but not the animator's.
    float length = 0;
    /// In lengths of the state; it runs on past 1.
    float normalizedTime = 0;
    bool loop = false;
};

/// Runs a controller's state machine on its object's tree, in scaled time. It has one layer. A
/// property that the current clip does not animate keeps its last value. Deactivating the object
/// sets it back to the start, so a pooled object comes back fresh.
class Animator final : public Component, private Stepped {
    DECLARE_TYPE(Animator, Component)

public:
    float speed = 1;
    AnimatorCullingMode cullingMode = AnimatorCullingMode::AlwaysAnimate;

    const Ref<AnimatorController>& GetController() const { return controller; }
    /// Another controller starts from its beginning.
    void SetController(Ref<AnimatorController> value);

    // A parameter or state that the controller lacks is ignored; the first one logs a warning.

    bool GetBool(std::string_view name) const { return GetValue(name) != 0; }
    void SetBool(std::string_view name, bool value) { SetValue(name, value); }
    int GetInteger(std::string_view name) const;
    void SetInteger(std::string_view name, int value) { SetValue(name, value); }
    float GetFloat(std::string_view name) const { return static_cast<float>(GetValue(name)); }
    void SetFloat(std::string_view name, float value) { SetValue(name, value); }
    void SetTrigger(std::string_view name) { SetValue(name, 1); }
    void ResetTrigger(std::string_view name) { SetValue(name, 0); }

    bool HasState(std::string_view name) const;

    /// The state is current at once, and shows at the next update. An empty name is the current
    /// state. Without a time it starts from its beginning, unless it is current and loops.
    void Play(std::string_view state, std::optional<float> normalizedTime = {});
    /// Like `Play`; the fade lasts `normalizedDuration` lengths of the state that is left.
    void CrossFade(std::string_view state, float normalizedDuration,
                   std::optional<float> normalizedTime = {});

    /// During a cross-fade: of the state that is being entered.
    AnimatorStateInfo GetCurrentStateInfo() const;
    bool IsInTransition() const { return fade.has_value(); }

    /// Advances by `seconds` times `speed`, shows the pose and sends the events, also while it is
    /// disabled. Does nothing when called from one of its own events.
    void Advance(float seconds) { Run(seconds, true); }

    /// Back to the first state, with every parameter at 0.
    void Rebind();

    void OnEnable() override { JoinStage(*this, Stage::Animation); }
    void OnDisable() override;
    void OnFieldsSet() override { Rebind(); }

private:
    /// A state that is being played.
    struct Cursor {
        float GetClipLength() const;
        float GetLength() const;
        double GetNormalizedTime() const { return playhead.GetTime() / GetClipLength(); }

        const AnimatorState* state = nullptr;
        Ref<AnimationClip> clip;
        Playhead playhead;
    };

    struct Fade {
        Cursor from;
        float duration;
        float elapsed = 0;
    };

    void Step() override;
    void Run(float seconds, bool showsPose);
    void AdvanceCursor(Cursor& cursor, float seconds, std::vector<AnimationEvent>& events);
    void AdvanceFade(float seconds);
    void ShowPose() const;
    bool IsSeen() const;

    const AnimatorTransition* FindTransition() const;
    bool CanTake(const AnimatorTransition& transition) const;
    void Take(const AnimatorTransition& transition);
    void Enter(const AnimatorState& state, float fadeSeconds, float normalizedTime);
    void SelectClip(Cursor& cursor) const;

    double GetValue(std::string_view name) const;
    void SetValue(std::string_view name, double value);
    std::optional<std::size_t> FindParameter(std::string_view name) const;
    void WarnOfMissing(std::string_view kind, std::string_view name) const;

    Ref<AnimatorController> controller;

    std::vector<double> values;
    Cursor current;
    std::optional<Fade> fade;
    bool isRunning = false;
    mutable bool hasWarned = false;
};

} // namespace Engine
