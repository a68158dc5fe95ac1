#include "Engine/UI/ToggleGroup.h"

#include "Engine/Base/FieldTable.h"

inline namespace Engine {

DEFINE_TYPE(ToggleGroup) {
    table.Field<&ToggleGroup::allowSwitchOff>("allowSwitchOff");
}

Handle<Toggle> ToggleGroup::GetActiveToggle() const {
    for (const Handle<Toggle>& toggle : toggles) {
        if (toggle && toggle->IsOn()) {
            return toggle;
        }
    }
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    TurnOffOthers(nullptr, notify);
}

void ToggleGroup::TurnOffOthers(const Toggle* kept, bool notify) {
    for (const Handle<Toggle>& toggle : std::vector(toggles)) {
        // A listener may have chosen yet another one, which has then seen to the rest.
        if (kept && !kept->IsOn()) {
            return;
        }
        if (toggle && toggle != kept) {
            notify ? toggle->SetOn(false) : toggle->SetOnWithoutNotify(false);
        }
    }
}

} // namespace Engine
