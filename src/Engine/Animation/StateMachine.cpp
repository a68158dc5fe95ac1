/*
 * Loads an authored animation state machine and makes it ready to run by index. Reading fills in
 * names only: the `Describe` tables map the fields, and the two `ReadAuthored` functions parse
 * conditions and parameters. `Link` must follow, since until then every target, parameter and
 * selector index is 0. Those indices are positions in `states` and `parameters`, so after either
 * list is reordered or loses an item, `Link` has to run again.
 */
#include "Engine/Animation/StateMachine.h"

#include "Engine/Base/FieldTable.h"

#include <algorithm>
#include <charconv>

inline namespace Engine {
namespace {

template <class Named>
std::optional<std::size_t> IndexOf(const std::vector<Named>& items, std::string_view name) {
    // The first match wins when a name occurs twice; `Link` relies on this to detect duplicate
    // states.
    const auto found = std::ranges::find(items, name, &Named::name);
    return found != items.end() ? std::optional(found - items.begin()) : std::nullopt;
}

std::size_t Required(std::optional<std::size_t> index, const char* kind, const std::string& name) {
    if (!index) {
        throw std::invalid_argument(std::string("there is no ") + kind + " '" + name + "'");
    }
    return *index;
}

void LinkTransitions(const StateMachine& machine, std::vector<AnimatorTransition>& transitions) {
    for (AnimatorTransition& transition : transitions) {
        transition.target = Required(machine.FindState(transition.to), "state", transition.to);
        for (AnimatorCondition& condition : transition.when) {
            const std::string& name = condition.parameterName;
            condition.parameter = Required(machine.FindParameter(name), "parameter", name);
        }
    }
}

} // namespace

bool AnimatorCondition::HoldsFor(double value) const {
    // Comparisons are exact. A plain "moving" is stored as NotEqual to 0, so any value but 0
    // counts as true.
    switch (test) {
    case Test::Equal: return value == threshold;
    case Test::NotEqual: return value != threshold;
    case Test::Less: return value < threshold;
    case Test::AtMost: return value <= threshold;
    case Test::Greater: return value > threshold;
    case Test::AtLeast: return value >= threshold;
    }
    return false;
}

void ReadAuthored(AnimatorCondition& condition, const Authored& source) {
    using enum AnimatorCondition::Test;
    // The spaces on both sides are part of each sign. They keep " < " from matching inside "speed
    // <= 2", so the order of this table does not matter for such pairs. Without spaces, "speed>2"
    // is taken whole as a parameter name.
    static constexpr std::pair<std::string_view, AnimatorCondition::Test> signs[] = {
        {" == ", Equal},  {" != ", NotEqual}, {" < ", Less},
        {" <= ", AtMost}, {" > ", Greater},   {" >= ", AtLeast}};

    const std::string& text = source.AsText();
    for (const auto& [sign, test] : signs) {
        if (const std::size_t at = text.find(sign); at != std::string::npos) {
            // As a float, so that it equals the float that a script sets from the same digits.
            float threshold = 0;
            const char* const end = text.data() + text.size();
            const auto read = std::from_chars(text.data() + at + sign.size(), end, threshold);
            // The number must reach the end of the text: "speed > 0.5x" stops at the x and is
            // refused.
            if (read.ec != std::errc() || read.ptr != end) {
                source.Fail("a comparison ends with a number");
            }
            condition = {text.substr(0, at), test, threshold};
            return;
        }
    }
    const bool negated = text.starts_with('!');
    // The threshold keeps its default of 0: "!moving" becomes moving Equal 0, and "moving" becomes
    // moving NotEqual 0.
    condition = {text.substr(negated ? 1 : 0), negated ? Equal : NotEqual};
}

void ReadAuthored(std::vector<StateMachine::Parameter>& parameters, const Authored& source) {
    parameters.clear();
    for (const auto& [name, type] : source.GetMembers()) {
        parameters.push_back({name});
        Fields::Read(parameters.back().type, type);
    }
}

void AnimatorTransition::Describe(FieldTable<AnimatorTransition>& table) {
    table.Field<&AnimatorTransition::to>("to")
        .Field<&AnimatorTransition::when>("when")
        .Field<&AnimatorTransition::exitTime>("exitTime")
        .Field<&AnimatorTransition::duration>("duration");
}

void AnimatorState::Describe(FieldTable<AnimatorState>& table) {
    table.Field<&AnimatorState::name>("name")
        .Field<&AnimatorState::clip>("clip")
        .Field<&AnimatorState::clips>("clips")
        .Field<&AnimatorState::selectBy>("selectBy")
        .Field<&AnimatorState::speed>("speed")
        .Field<&AnimatorState::transitions>("transitions");
}

void StateMachine::Link() {
    for (AnimatorState& state : states) {
        // `FindState` gives the first state of that name, so a second one finds an address that is
        // not its own. The lookup cannot come back empty, as the state itself is in the list.
        if (state.name.empty() || &states[*FindState(state.name)] != &state) {
            throw std::invalid_argument("every state needs a name of its own");
        }
        // Without a list of clips `selectBy` is not looked at, and may be empty.
        if (!state.clips.empty()) {
            state.selector = Required(FindParameter(state.selectBy), "parameter", state.selectBy);
        }
        LinkTransitions(*this, state.transitions);
    }
    LinkTransitions(*this, fromAnyState);
}

std::optional<std::size_t> StateMachine::FindState(std::string_view name) const {
    return IndexOf(states, name);
}

std::optional<std::size_t> StateMachine::FindParameter(std::string_view name) const {
    return IndexOf(parameters, name);
}

bool StateMachine::IsTrigger(std::size_t parameter) const {
    // The index is not checked; it must come from `FindParameter` or `Link`.
    return parameters[parameter].type == AnimatorParameterType::Trigger;
}

} // namespace Engine
