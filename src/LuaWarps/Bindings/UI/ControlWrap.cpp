/*
 * Publishes the interactive controls to scripts: Selectable and its state data, then Button,
 * Toggle with its group, Slider and ScrollRect. Register fills the module it is handed and chains
 * the members onto each Class or Record entry, keeping no state of its own. A Property is bound to
 * accessor methods, so a script's write passes through the control's setter, while a Variable is
 * bound to the field itself, so a write there runs no control code. The string given to each
 * binding is the name scripts use, so changing one breaks scripts even though the C++ still
 * compiles.
 */
#include "Engine/UI/Button.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/ToggleGroup.h"
#include "LuaWarps/Bindings/UI/UIWraps.h"

// Members are named as template arguments, so renaming or removing one in C++ stops this from
// compiling. An overloaded method cannot be named this way without a cast; it needs a lambda that
// picks the overload.
void ControlWrap::Register(Module& module) {
    module.Enum<SelectionState>("SelectionState");
    module.Enum<SelectableTransition>("SelectableTransition");

    // The fields are bound directly, so setting one on a StateColors does not by itself reach
    // Selectable::SetColors. To have a control react, assign the whole record to its `colors`
    // property; StateSprites and `sprites` work the same way.
    module.Record<StateColors>("StateColors")
        .Variable<&StateColors::normalColor>("normalColor")
        .Variable<&StateColors::highlightedColor>("highlightedColor")
        .Variable<&StateColors::pressedColor>("pressedColor")
        .Variable<&StateColors::selectedColor>("selectedColor")
        .Variable<&StateColors::disabledColor>("disabledColor")
        .Variable<&StateColors::fadeDuration>("fadeDuration");

    module.Record<StateSprites>("StateSprites")
        .Variable<&StateSprites::highlightedSprite>("highlightedSprite")
        .Variable<&StateSprites::pressedSprite>("pressedSprite")
        .Variable<&StateSprites::selectedSprite>("selectedSprite")
        .Variable<&StateSprites::disabledSprite>("disabledSprite");

    // `state` has a getter and no setter, so scripts can read the current state but cannot force
    // it from here. The handlers are bound as ordinary functions, which lets a script call them
    // itself, provided it has an event to pass.
    module.Class<Selectable>("Selectable")
        .Function<&Selectable::Select>("Select")
        .Function<&Selectable::AcceptsInput>("AcceptsInput")
        .Function<&Selectable::OnPointerEnter>("OnPointerEnter", Params("event"))
        .Function<&Selectable::OnPointerExit>("OnPointerExit", Params("event"))
        .Function<&Selectable::OnPointerDown>("OnPointerDown", Params("event"))
        .Function<&Selectable::OnPointerUp>("OnPointerUp", Params("event"))
        .Function<&Selectable::OnSelect>("OnSelect", Params("event"))
        .Function<&Selectable::OnDeselect>("OnDeselect", Params("event"))
        .Property<&Selectable::IsInteractable, &Selectable::SetInteractable>("interactable")
        .Property<&Selectable::GetTargetGraphic, &Selectable::SetTargetGraphic>("targetGraphic")
        .Property<&Selectable::GetTransition, &Selectable::SetTransition>("transition")
        .Property<&Selectable::GetColors, &Selectable::SetColors>("colors")
        .Property<&Selectable::GetSprites, &Selectable::SetSprites>("sprites")
        .Property<&Selectable::GetState>("state");

    module.Class<Button>("Button")
        .Function<&Button::OnPointerClick>("OnPointerClick", Params("event"))
        .Function<&Button::OnSubmit>("OnSubmit", Params("event"))
        .Variable<&Button::onClick>("onClick");

    // Assigning `isOn` goes through SetOn. SetOnWithoutNotify is bound separately because a
    // property has room for one setter, so a script must pick the function form when it wants that
    // other path.
    module.Class<Toggle>("Toggle")
        .Function<&Toggle::SetOnWithoutNotify>("SetOnWithoutNotify", Params("value"))
        .Function<&Toggle::OnPointerClick>("OnPointerClick", Params("event"))
        .Function<&Toggle::OnSubmit>("OnSubmit", Params("event"))
        .Property<&Toggle::IsOn, &Toggle::SetOn>("isOn")
        .Property<&Toggle::GetGraphic, &Toggle::SetGraphic>("graphic")
        .Property<&Toggle::GetGroup, &Toggle::SetGroup>("group")
        .Variable<&Toggle::onValueChanged>("onValueChanged");

    // A C++ default argument is not part of a method's type and is lost when binding by pointer,
    // so Defaults has to state it here. SetAllTogglesOff() therefore runs with notify = true, and
    // a script that wants silence must pass false. `activeToggle` can be read but not assigned.
    module.Class<ToggleGroup>("ToggleGroup")
        .Function<&ToggleGroup::AnyTogglesOn>("AnyTogglesOn")
        .Function<&ToggleGroup::SetAllTogglesOff>("SetAllTogglesOff", Params("notify"),
                                                  Defaults(true))
        .Property<&ToggleGroup::GetActiveToggle>("activeToggle")
        .Variable<&ToggleGroup::allowSwitchOff>("allowSwitchOff");

    module.Enum<SliderDirection>("SliderDirection");

    // The value, range, direction and rects are all properties, so each write runs the slider's
    // own setter. `value` and `normalizedValue` have separate setters, and SetValueWithoutNotify
    // is a third way in, so a change to how values are stored must hold for all three.
    module.Class<Slider>("Slider")
        .Function<&Slider::SetValueWithoutNotify>("SetValueWithoutNotify", Params("wanted"))
        .Function<&Slider::OnDrag>("OnDrag", Params("event"))
        .Property<&Slider::GetValue, &Slider::SetValue>("value")
        .Property<&Slider::GetNormalizedValue, &Slider::SetNormalizedValue>("normalizedValue")
        .Property<&Slider::GetMinValue, &Slider::SetMinValue>("minValue")
        .Property<&Slider::GetMaxValue, &Slider::SetMaxValue>("maxValue")
        .Property<&Slider::IsWholeNumbers, &Slider::SetWholeNumbers>("wholeNumbers")
        .Property<&Slider::GetDirection, &Slider::SetDirection>("direction")
        .Property<&Slider::GetFillRect, &Slider::SetFillRect>("fillRect")
        .Property<&Slider::GetHandleRect, &Slider::SetHandleRect>("handleRect")
        .Variable<&Slider::onValueChanged>("onValueChanged");

    module.Enum<ScrollMovement>("ScrollMovement");

    // Settings such as `content`, `elasticity` and `velocity` are raw fields, and writing them
    // triggers nothing at that moment. The normalized positions go through setters instead, both
    // as a pair and per axis, and `isDragging` is read-only.
    module.Class<ScrollRect>("ScrollRect")
        .Function<&ScrollRect::StopMovement>("StopMovement")
        .Function<&ScrollRect::OnInitializePotentialDrag>("OnInitializePotentialDrag",
                                                          Params("event"))
        .Function<&ScrollRect::OnBeginDrag>("OnBeginDrag", Params("event"))
        .Function<&ScrollRect::OnDrag>("OnDrag", Params("event"))
        .Function<&ScrollRect::OnEndDrag>("OnEndDrag", Params("event"))
        .Function<&ScrollRect::OnScroll>("OnScroll", Params("event"))
        .Variable<&ScrollRect::content>("content")
        .Variable<&ScrollRect::viewport>("viewport")
        .Variable<&ScrollRect::horizontal>("horizontal")
        .Variable<&ScrollRect::vertical>("vertical")
        .Variable<&ScrollRect::movementType>("movementType")
        .Variable<&ScrollRect::elasticity>("elasticity")
        .Variable<&ScrollRect::inertia>("inertia")
        .Variable<&ScrollRect::decelerationRate>("decelerationRate")
        .Variable<&ScrollRect::scrollSensitivity>("scrollSensitivity")
        .Variable<&ScrollRect::velocity>("velocity")
        .Property<&ScrollRect::GetNormalizedPosition, &ScrollRect::SetNormalizedPosition>(
            "normalizedPosition")
        .Property<&ScrollRect::GetHorizontalNormalizedPosition,
                  &ScrollRect::SetHorizontalNormalizedPosition>("horizontalNormalizedPosition")
        .Property<&ScrollRect::GetVerticalNormalizedPosition,
                  &ScrollRect::SetVerticalNormalizedPosition>("verticalNormalizedPosition")
        .Property<&ScrollRect::IsDragging>("isDragging")
        .Variable<&ScrollRect::onValueChanged>("onValueChanged");
}
