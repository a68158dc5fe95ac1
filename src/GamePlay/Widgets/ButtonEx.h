#pragma once

#include "Engine/Tween/Tween.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/SdfText.h"
#include "Engine/UI/Shadow.h"

/// The button of every screen: a minimum interval between accepted clicks, click sounds, a
/// press-and-release wobble, an optional bounce when shown, label colours for the normal and the
/// disabled state, and script callbacks for its pointer events. Owned by its scene object; main
/// thread. Its tweens and delayed steps end when it is destroyed.
class ButtonEx : public Button {
    DECLARE_TYPE(ButtonEx, Button)

public:
    using UIAction = UIEvent<>::Listener;

    float bounceParam = 0.05f;
    float bounceWeaken = 3;
    float bounceDuration = 0.1f;
    int bounceTime = 4;
    Ref<Tween> tweener;
    Ref<Tween> delayTweener;
    Handle<RectTransform> trans;
    Vector3 defaultScale = Vector3::One();
    float lastClickTime = 0;

    Handle<SdfText> controlText;
    Color textNormalColor = Color::White();
    Color textDisableColor = Color::White();
    Handle<Shadow> textShadow;
    Color textShadowNormalColor = Color::White();
    Color textShadowDisableColor = Color::White();
    Handle<Shadow> textShadow2;
    Color textShadow2NormalColor = Color::White();
    Color textShadow2DisableColor = Color::White();

    bool bounceWhenEnable = false;
    bool tweenWhenClick = true;
    std::string clickSound;
    std::string disableClickSound;
    float clickSoundVolume = 1;
    float clickInterval = 0.3f;
    /// The scripts' own; the button never reads it.
    int state = 0;

    Action pointDownCallBack = NoOp();
    Action pointUpCallBack = NoOp();
    Action pointClickCallBack = NoOp();
    Action pointExitClickCallBack = NoOp();
    Action onDisableClick = NoOp();
    Callback<void(bool)> onInteractableChanged;

    /// Hides the selectable's own setter, to raise `onInteractableChanged` on a change.
    bool IsInteractable() const { return Button::IsInteractable(); }
    void SetInteractable(bool value);

    /// The resting scale, which every animation is relative to; set at once.
    void SetScale(Vector3 scale);

    /// `_action` becomes the click event's only listener.
    void AddClickEvent(UIAction _action, Action _actionDisable);
    void AddPointerDownUpEvent(Action action, Action action2);
    void AddPointerDownUpExitEvent(Action action, Action action2, Action action3);
    void AddPointerClickEvent(Action action) { pointClickCallBack = std::move(action); }
    void RemovePointClickEvent() { pointClickCallBack = nullptr; }

    void OnPointerDown(const Ref<PointerEventData>& event) override;
    void OnPointerUp(const Ref<PointerEventData>& event) override;
    void OnPointerExit(const Ref<PointerEventData>& event) override;
    void OnPointerClick(const Ref<PointerEventData>& event) override;

    void Awake() override;
    void OnEnable() override;

    /// The show bounce, after `delay` seconds of unscaled time.
    void Bounce(float delay);
    /// A scale tween between two fractions of the resting scale, then `time` wobble steps.
    void Tweener(float from, float to, float duration, int time);
    /// One wobble step: halves of `duration`, weakened on every even step.
    void Recursive(float from, float to, float duration, int time);

protected:
    void DoStateTransition(SelectionState selection, bool instant) override;

private:
    static const Action& NoOp();

    // Both are owned by the button, so that nothing scales an object that has lost it.
    Ref<Tween> ScaleTween(float from, float to, float duration);
    /// On unscaled time.
    template <class Step>
    Ref<Tween> DelayedStep(float delay, Step step);
};
