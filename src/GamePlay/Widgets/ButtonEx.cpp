/*
 * Turns pointer events into callbacks, sounds and scale animation on top of the base button. Down,
 * up and exit run the base handler first and the script callback after it, while a click runs the
 * script callback first. The press, release and show animations all end in ScaleTween, which works
 * relative to defaultScale. The running scale tween is kept in tweener and the pending step of the
 * show bounce in delayTweener, so that a new animation can cancel the one before it.
 */
#include "GamePlay/Widgets/ButtonEx.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Time.h"
#include "Engine/Tween/Tweens.h"
#include "GamePlay/Audio/AudioManager.h"

DEFINE_TYPE(ButtonEx) {
    table.Field<&ButtonEx::bounceParam>("bounceParam")
        .Field<&ButtonEx::bounceWeaken>("bounceWeaken")
        .Field<&ButtonEx::bounceDuration>("bounceDuration")
        .Field<&ButtonEx::bounceTime>("bounceTime")
        .Field<&ButtonEx::defaultScale>("defaultScale")
        .Field<&ButtonEx::controlText>("controlText")
        .Field<&ButtonEx::textNormalColor>("textNormalColor")
        .Field<&ButtonEx::textDisableColor>("textDisableColor")
        .Field<&ButtonEx::textShadow>("textShadow")
        .Field<&ButtonEx::textShadowNormalColor>("textShadowNormalColor")
        .Field<&ButtonEx::textShadowDisableColor>("textShadowDisableColor")
        .Field<&ButtonEx::textShadow2>("textShadow2")
        .Field<&ButtonEx::textShadow2NormalColor>("textShadow2NormalColor")
        .Field<&ButtonEx::textShadow2DisableColor>("textShadow2DisableColor")
        .Field<&ButtonEx::bounceWhenEnable>("bounceWhenEnable")
        .Field<&ButtonEx::tweenWhenClick>("tweenWhenClick")
        .Field<&ButtonEx::clickSound>("clickSound")
        .Field<&ButtonEx::disableClickSound>("disableClickSound")
        .Field<&ButtonEx::clickSoundVolume>("clickSoundVolume")
        .Field<&ButtonEx::clickInterval>("clickInterval")
        .Field<&ButtonEx::state>("state")
        .Callbacks<&ButtonEx::pointDownCallBack, &ButtonEx::pointUpCallBack,
                   &ButtonEx::pointClickCallBack, &ButtonEx::pointExitClickCallBack,
                   &ButtonEx::onDisableClick, &ButtonEx::onInteractableChanged>();
}

// One shared empty action, the default of the pointer callbacks. The null checks where they are
// called are still needed, since a callback can be set to null, as RemovePointClickEvent does.
const Action& ButtonEx::NoOp() {
    static const Action noOp = [] {};
    return noOp;
}

// Raises the event after the base flag has changed, so listeners already read the new value;
// setting the same value again raises nothing.
void ButtonEx::SetInteractable(bool value) {
    if (value == IsInteractable()) {
        return;
    }
    Button::SetInteractable(value);
    onInteractableChanged(value);
}

void ButtonEx::SetScale(Vector3 scale) {
    defaultScale = scale;
    GetTransform().SetLocalScale(scale);
}

void ButtonEx::AddClickEvent(UIAction _action, Action _actionDisable) {
    // Clearing first makes a repeated call replace the listener instead of adding a second one.
    onClick->RemoveAllListeners();
    onClick->AddListener(_action);
    onDisableClick = std::move(_actionDisable);
}

void ButtonEx::AddPointerDownUpEvent(Action action, Action action2) {
    pointDownCallBack = std::move(action);
    pointUpCallBack = std::move(action2);
}

void ButtonEx::AddPointerDownUpExitEvent(Action action, Action action2, Action action3) {
    AddPointerDownUpEvent(std::move(action), std::move(action2));
    pointExitClickCallBack = std::move(action3);
}

void ButtonEx::OnPointerDown(const Ref<PointerEventData>& event) {
    Button::OnPointerDown(event);
    if (pointDownCallBack) {
        pointDownCallBack();
    }
    if (tweenWhenClick) {
        // With a bounceParam of 0.05 the button shrinks to 0.95 of its resting scale; a time of 0
        // means no wobble follows while it is held.
        Tweener(0, -bounceParam, bounceDuration, 0);
    }
}

void ButtonEx::OnPointerUp(const Ref<PointerEventData>& event) {
    Button::OnPointerUp(event);
    if (pointUpCallBack) {
        pointUpCallBack();
    }
    if (tweenWhenClick) {
        Tweener(-bounceParam, 0, bounceDuration, bounceTime);
    }
}

void ButtonEx::OnPointerExit(const Ref<PointerEventData>& event) {
    Button::OnPointerExit(event);
    if (pointExitClickCallBack) {
        pointExitClickCallBack();
    }
}

void ButtonEx::OnPointerClick(const Ref<PointerEventData>& event) {
    const float now = Time::GetTime();
    // A rejected click leaves lastClickTime alone: with an interval of 0.3, clicks at 10.0, 10.2
    // and 10.4 seconds are accepted, rejected and accepted.
    if (now - lastClickTime >= clickInterval) {
        lastClickTime = now;
        if (pointClickCallBack) {
            pointClickCallBack();
        }
        Button::OnPointerClick(event);
        // Read after the callbacks have run, so a change they make to the flag counts here and in
        // the choice of sound below.
        if (!IsInteractable() && onDisableClick) {
            onDisableClick();
        }
    }
    // A throttled click still sounds, so that the player hears the tap that did nothing.
    const std::string& sound = IsInteractable() ? clickSound : disableClickSound;
    if (!sound.empty()) {
        AudioManager::GetInstance()->PlayAudio2D(sound, clickSoundVolume);
    }
}

void ButtonEx::Awake() {
    Button::Awake();
    if (controlText) {
        if (!textShadow) {
            textShadow = controlText->GetComponent<Shadow>();
        }
        if (textShadow) {
            // White stands for not set: the normal colour is then taken from the shadow itself,
            // and the disabled one becomes half-transparent white.
            if (textShadowNormalColor == Color::White()) {
                textShadowNormalColor = textShadow->GetEffectColor();
            }
            if (textShadowDisableColor == Color::White()) {
                textShadowDisableColor = {1, 1, 1, 0.5f};
            }
        }
    }
    if (disableClickSound.empty() && !clickSound.empty()) {
        disableClickSound = clickSound;
    }
}

void ButtonEx::OnEnable() {
    Button::OnEnable();
    GetTransform().SetLocalScale(defaultScale);
    if (bounceWhenEnable) {
        if (!trans) {
            trans = GetComponent<RectTransform>();
        }
        // Siblings bounce one after another.
        Bounce(static_cast<float>(GetTransform().GetSiblingIndex()) * 0.1f);
    }
}

// Grows to 1 + 1.5 * bounceParam, which is 1.075 for 0.05, and back. The second step is scheduled
// from inside the first and takes over delayTweener, so killing that one handle cancels whichever
// step is pending.
void ButtonEx::Bounce(float delay) {
    Tweens::KillAndClear(delayTweener);
    const float peak = bounceParam * 1.5f;
    delayTweener = DelayedStep(delay, [this, peak] {
        Tweener(0, peak, bounceDuration, 0);
        delayTweener =
            DelayedStep(bounceDuration, [this, peak] { Tweener(peak, 0, bounceDuration, 0); });
    });
}

// Kills the running scale tween first, so that a press and a release, say, don't both write the
// scale.
void ButtonEx::Tweener(float from, float to, float duration, int time) {
    Tweens::KillAndClear(tweener);
    tweener = ScaleTween(from, to, duration);
    if (time > 0) {
        tweener->OnComplete(
            {this, [this, from, to, duration, time] { Recursive(from, to, duration, time); }});
    }
}

// After a release with bounceParam 0.05, bounceWeaken 3 and four steps, the fraction goes from 0
// to -0.0167, back to 0, to -0.0056 and back to 0. Even steps move out from rest by a weakened
// amount and odd steps return; the weakened values are passed on to the next step.
void ButtonEx::Recursive(float from, float to, float duration, int time) {
    if (time < 1) {
        return;
    }
    const bool even = time % 2 == 0;
    if (even) {
        from /= bounceWeaken;
        to /= bounceWeaken;
    }
    tweener = even ? ScaleTween(to, from, duration * 0.5f) : ScaleTween(from, to, duration * 0.5f);
    if (--time > 0) {
        tweener->OnComplete(
            {this, [this, from, to, duration, time] { Recursive(from, to, duration, time); }});
    }
}

void ButtonEx::DoStateTransition(SelectionState selection, bool instant) {
    Button::DoStateTransition(selection, instant);
    // Other states keep the label and shadow colours that were set last.
    if (!controlText ||
        (selection != SelectionState::Normal && selection != SelectionState::Disabled)) {
        return;
    }
    const bool normal = selection == SelectionState::Normal;
    controlText->SetColor(normal ? textNormalColor : textDisableColor);
    if (textShadow) {
        textShadow->SetEffectColor(normal ? textShadowNormalColor : textShadowDisableColor);
    }
    if (textShadow2) {
        textShadow2->SetEffectColor(normal ? textShadow2NormalColor : textShadow2DisableColor);
    }
}

Ref<Tween> ButtonEx::ScaleTween(float from, float to, float duration) {
    return Own(Tweens::Value(from, to, duration,
                             {this,
                              [this](float value) {
                                  // A fraction of -0.05 on a resting scale of 2 gives 1.9. The
                                  // resting scale is read on each update, so SetScale also takes
                                  // hold in mid-animation.
                                  GetTransform().SetLocalScale(defaultScale * (1 + value));
                              }})
                   ->SetTarget(Handle<Object>(this)));
}

// The caller has to keep the returned tween in delayTweener, which is what Bounce kills to cancel
// a step.
template <class Step>
Ref<Tween> ButtonEx::DelayedStep(float delay, Step step) {
    return Own(
        Tweens::DelayedCall(delay, {this, std::move(step)}, true)->SetTarget(Handle<Object>(this)));
}
