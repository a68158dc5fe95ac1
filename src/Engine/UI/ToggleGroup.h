#pragma once

#include "Engine/UI/Toggle.h"

inline namespace Engine {

/// Keeps at most one of its toggles on. Its toggles are the enabled ones that name it.
class ToggleGroup : public Component {
    DECLARE_TYPE(ToggleGroup, Component)

public:
    /// Whether a click may turn the last one off. Code always may.
    bool allowSwitchOff = false;

    Handle<Toggle> GetActiveToggle() const;
    bool AnyTogglesOn() const { return static_cast<bool>(GetActiveToggle()); }
    void SetAllTogglesOff(bool notify = true);

private:
    friend class Toggle;

    void TurnOffOthers(const Toggle* kept, bool notify);

    std::vector<Handle<Toggle>> toggles;
};

} // namespace Engine
