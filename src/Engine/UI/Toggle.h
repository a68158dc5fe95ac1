#pragma once

#include "Engine/UI/Events/UIEvent.h"
#include "Engine/UI/Selectable.h"

inline namespace Engine {

class ToggleGroup;

/// A switch that a click flips. It tells its listeners at once, and only of a change.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
    DECLARE_TYPE(Toggle, Selectable)

public:
    const Ref<UIEvent<bool>> onValueChanged = MakeRef<UIEvent<bool>>();

    /// Turning it on first turns the others of its group off.
    bool IsOn() const { return isOn; }
    void SetOn(bool value) { Switch(value, true); }
    void SetOnWithoutNotify(bool value) { Switch(value, false); }

    /// The mark, which shows while it is on.
    Handle<Graphic> GetGraphic() const { return graphic; }
    void SetGraphic(Handle<Graphic> value);

    Handle<ToggleGroup> GetGroup() const { return group; }
    void SetGroup(Handle<ToggleGroup> value);

    void OnPointerClick(const Ref<PointerEventData>& event) override;
    void OnSubmit(const Ref<BaseEventData>& event) override;
    void OnFieldsSet() override { announced = isOn; }
    void OnEnable() override;
    void OnDisable() override;

private:
    void Switch(bool value, bool notify);
    void Flip();
    void JoinGroup();
    void LeaveGroup();
    void ShowMark(float seconds);

    bool isOn = false;
    Handle<Graphic> graphic;
    Handle<ToggleGroup> group;

    /// What the listeners know.
    bool announced = false;
};

} // namespace Engine
