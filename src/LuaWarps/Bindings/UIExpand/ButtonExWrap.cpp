/*
 * Publishes ButtonEx to scripts: callback registration, the pointer handlers, and the text,
 * shadow, tween and sound settings. Callbacks are passed in through the Add functions, while most
 * settings are plain fields that a script writes directly.
 */
#include "GamePlay/Widgets/ButtonEx.h"
#include "LuaWarps/Bindings/UIExpand/ButtonWraps.h"

// The pointer handlers are virtual, so a derived button answers them with its own behaviour.
void ButtonExWrap::Register(Module& module) {
    // Defaults fill the trailing parameters, so optional callbacks arrive as nullptr:
    // AddPointerDownUpExitEvent(f) runs with action = f, action2 = nullptr and action3 = nullptr.
    // `interactable` goes through SetInteractable, but `state` and the color fields are raw, so
    // writing them does not pass through that setter. `onInteractableChanged` is bound with Event,
    // unlike the other members. Scripts must use the spelling RemovePointClickEvent, which differs
    // from its Add counterpart.
    module.Class<ButtonEx>("ButtonEx")
        .Function<&ButtonEx::SetScale>("SetScale", Params("scale"))
        .Function<&ButtonEx::AddClickEvent>("AddClickEvent", Params("_action", "_actionDisable"),
                                            Defaults(nullptr))
        .Function<&ButtonEx::AddPointerDownUpEvent>("AddPointerDownUpEvent",
                                                    Params("action", "action2"), Defaults(nullptr))
        .Function<&ButtonEx::AddPointerDownUpExitEvent>("AddPointerDownUpExitEvent",
                                                        Params("action", "action2", "action3"),
                                                        Defaults(nullptr, nullptr))
        .Function<&ButtonEx::AddPointerClickEvent>("AddPointerClickEvent", Params("action"))
        .Function<&ButtonEx::RemovePointClickEvent>("RemovePointClickEvent")
        .Function<&ButtonEx::OnPointerClick>("OnPointerClick", Params("event"))
        .Function<&ButtonEx::OnPointerDown>("OnPointerDown", Params("event"))
        .Function<&ButtonEx::OnPointerUp>("OnPointerUp", Params("event"))
        .Function<&ButtonEx::OnPointerExit>("OnPointerExit", Params("event"))
        .Variable<&ButtonEx::controlText>("controlText")
        .Variable<&ButtonEx::textNormalColor>("textNormalColor")
        .Variable<&ButtonEx::textDisableColor>("textDisableColor")
        .Variable<&ButtonEx::textShadow>("textShadow")
        .Variable<&ButtonEx::textShadowNormalColor>("textShadowNormalColor")
        .Variable<&ButtonEx::textShadowDisableColor>("textShadowDisableColor")
        .Variable<&ButtonEx::textShadow2>("textShadow2")
        .Variable<&ButtonEx::textShadow2NormalColor>("textShadow2NormalColor")
        .Variable<&ButtonEx::textShadow2DisableColor>("textShadow2DisableColor")
        .Variable<&ButtonEx::bounceWhenEnable>("bounceWhenEnable")
        .Variable<&ButtonEx::tweenWhenClick>("tweenWhenClick")
        .Variable<&ButtonEx::clickSound>("clickSound")
        .Variable<&ButtonEx::disableClickSound>("disableClickSound")
        .Variable<&ButtonEx::clickSoundVolume>("clickSoundVolume")
        .Variable<&ButtonEx::clickInterval>("clickInterval")
        .Variable<&ButtonEx::state>("state")
        .Property<&ButtonEx::IsInteractable, &ButtonEx::SetInteractable>("interactable")
        .Event<&ButtonEx::onInteractableChanged>("onInteractableChanged");
}
