/*
 * Clicks, submits and the setters go through Switch, which fades the mark, turns off the others of
 * the group and then tells the listeners. The group's list holds this toggle from OnEnable to
 * OnDisable, and SetGroup moves it from one list to the other.
 */
#include "Engine/UI/Toggle.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/UI/ToggleGroup.h"

inline namespace Engine {

DEFINE_TYPE(Toggle) {
    table.Field<&Toggle::isOn>("isOn")
        .Field<&Toggle::graphic>("graphic")
        .Field<&Toggle::group>("group")
        .Callbacks<&Toggle::onValueChanged>();
}

void Toggle::SetGraphic(Handle<Graphic> value) {
    graphic = value;
    ShowMark(0);
}

void Toggle::SetGroup(Handle<ToggleGroup> value) {
    // LeaveGroup erases this toggle from the group that the field names now, so it must run before
    // the field changes.
    LeaveGroup();
    group = value;
    JoinGroup();
}

void Toggle::OnPointerClick(const Ref<PointerEventData>& event) {
    if (event->IsPrimary()) {
        Flip();
    }
}

void Toggle::OnSubmit(const Ref<BaseEventData>& /*event*/) {
    Flip();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowMark(0);
    JoinGroup();
}

void Toggle::OnDisable() {
    LeaveGroup();
    Selectable::OnDisable();
}

// If another toggle's listener turns this one off again while it is being turned on, `announced`
// is false throughout, so its own listeners hear of neither change.
void Toggle::Switch(bool value, bool notify) {
    if (!Change(isOn, value)) {
        return;
    }
    ShowMark(GetColors().fadeDuration);
    if (isOn && group && IsActiveAndEnabled()) {
        group->TurnOffOthers(this, notify);
    }
    // The others' listeners may have switched this one back.
    if (Change(announced, isOn) && notify) {
        onValueChanged->Invoke(isOn);
    }
}

void Toggle::Flip() {
    const bool mustStayOn = isOn && group && !group->allowSwitchOff;
    if (AcceptsInput() && !mustStayOn) {
        SetOn(!isOn);
    }
}

void Toggle::JoinGroup() {
    if (group && IsActiveAndEnabled()) {
        group->toggles.push_back(this);
        if (isOn) {
            group->TurnOffOthers(this, true);
        }
    }
}

void Toggle::LeaveGroup() {
    if (group) {
        std::erase(group->toggles, this);
    }
}

void Toggle::ShowMark(float seconds) {
    if (graphic) {
        graphic->FadeTint(Color::White().WithAlpha(isOn ? 1 : 0), seconds);
    }
}

} // namespace Engine
