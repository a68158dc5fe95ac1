#pragma once

#include "Engine/Animation/AnimationClip.h"

inline namespace Engine {

class Authored;

enum class AnimatorParameterType {
    Bool,
    Int,
    Float,
    /// A bool that turns off when a transition uses it.
    Trigger,
};
ENUM_NAMES(AnimatorParameterType, Bool, Int, Float, Trigger);

/// A test of one parameter, authored as "moving", "!moving" or "speed > 0.5".
struct AnimatorCondition {
    enum class Test { Equal, NotEqual, Less, AtMost, Greater, AtLeast };

    bool HoldsFor(double value) const;

    std::string parameterName;
    Test test = Test::NotEqual;
    double threshold = 0;

    /// An index, from `StateMachine::Link`; so are the like-named fields below.
    std::size_t parameter = 0;
};

void ReadAuthored(AnimatorCondition& condition, const Authored& source);

struct AnimatorTransition {
    static void Describe(FieldTable<AnimatorTransition>& table);

    std::string to;
    /// All must hold.
    std::vector<AnimatorCondition> when;
    /// In lengths of the state that is left, how much of it must have played. By default none of
    /// it, or without conditions all of it.
    std::optional<float> exitTime;
    /// Of the cross-fade, in seconds.
    float duration = 0;

    std::size_t target = 0;
};

struct AnimatorState {
    static void Describe(FieldTable<AnimatorState>& table);

    std::string name;
    Ref<AnimationClip> clip;
    /// In place of one clip: the parameter `selectBy`, rounded, says which of these shows.
    std::vector<Ref<AnimationClip>> clips;
    std::string selectBy;
    float speed = 1;
    /// The first whose conditions hold is taken.
    std::vector<AnimatorTransition> transitions;

    std::size_t selector = 0;
};

/// States, of which the first is where it starts, and what leads from one to another.
struct StateMachine {
    struct Parameter {
        std::string name;
        AnimatorParameterType type;
    };

    /// Turns every name into an index; throws for one that names nothing.
    void Link();

    std::optional<std::size_t> FindState(std::string_view name) const;
    std::optional<std::size_t> FindParameter(std::string_view name) const;
    bool IsTrigger(std::size_t parameter) const;

    /// Each starts at 0, or false.
    std::vector<Parameter> parameters;
    std::vector<AnimatorState> states;
    /// Tried before a state's own. Only one with a trigger leads into the current state again.
    std::vector<AnimatorTransition> fromAnyState;
};

/// Authored as a record: {"moving": "Bool", "attack": "Trigger"}.
void ReadAuthored(std::vector<StateMachine::Parameter>& parameters, const Authored& source);

} // namespace Engine
