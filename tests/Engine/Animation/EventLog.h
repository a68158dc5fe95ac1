/*
 * Strings together the parameters of received events until a test takes them, and runs a callback
 * for each.
 */
#pragma once

#include "Engine/Base/FieldTable.h"
#include "Engine/Scene/Component.h"

namespace Testing {

/// Receives the animation event "Note".
class EventLog final : public Component {
    DECLARE_TYPE(EventLog, Component)

public:
    std::string Take() { return std::exchange(text, {}); }

    Action onEvent;

private:
    void Note(const std::string& parameter) {
        text += parameter;
        // Comes last, since the callback may destroy this component.
        onEvent();
    }

    std::string text;
};

} // namespace Testing
