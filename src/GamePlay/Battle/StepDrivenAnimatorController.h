#pragma once

#include "GamePlay/Battle/StepDrivenController.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

inline namespace Engine {
class Animator;
} // namespace Engine

/// How long a named state of an animator lasts when played, in seconds.
struct StateLengthItem {
    static void Describe(FieldTable<StateLengthItem>& table);

    StateLengthItem() = default;
    StateLengthItem(std::string name, float t) : Name(std::move(name)), Length(t) {}

    std::string Name;
    float Length = 0;
};

/// Holds an animator still, so that it moves only by `OnUpdate`, and plays its states so that they
/// last a given time. The animator is disabled when the component wakes; one that stops entirely
/// off-screen is switched to animate always, since its steps come whether it is seen or not. Owned
/// by its scene object; main thread. Without an animator every operation does nothing.
class StepDrivenAnimatorController final : public StepDrivenController {
    DECLARE_TYPE(StepDrivenAnimatorController, StepDrivenController)

public:
    /// When none is authored, the first animator of its tree, inactive ones too, found at wake-up.
    Handle<Animator> animator;
    /// Lengths that stand before those of the clips. Read once, at the start or at the first
    /// `GetStateLength` before it; later changes are not seen, and of two entries with one name
    /// the later wins.
    std::vector<StateLengthItem> stateLengthArray;

    void Awake() override;
    void Start() override { BuildStateLengths(); }

    /// Advances the animator by `dt`: it shows the pose and sends its events.
    void OnUpdate(float dt) override;

    /// From `stateLengthArray`, else that of the controller's first clip of that name, else 0.
    float GetStateLength(const std::string& stateName);

    /// At once, at speed 1.
    void Play(const std::string& stateName);
    /// Fades into the state at a speed at which it lasts `inTime`: 0 all but holds it, and a
    /// negative time plays it at speed 1. The change shows at once, without time passing.
    void Play(const std::string& stateName, float inTime);
    /// When `stateName` is the current state, sets the speed at which it lasts `b` seconds; 0 lets
    /// it pass all but at once. Unlike `Play`, which holds a state at 0.
    void SetCurStateSpeed(const std::string& stateName, float b);

private:
    void BuildStateLengths();

    std::optional<std::unordered_map<std::string, float>> stateLengthDict;
};
