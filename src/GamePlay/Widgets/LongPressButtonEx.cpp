/*
 * Times a press from pointer down until up, exit or disabling, and lets Update make the calls
 * while the press lasts. Each handler runs ButtonEx's own first, so the plain button's behaviour
 * stays.
 */
#include "GamePlay/Widgets/LongPressButtonEx.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Time.h"

DEFINE_TYPE(LongPressButtonEx) {
    table.Field<&LongPressButtonEx::_interval>("_interval")
        .Field<&LongPressButtonEx::_delay>("_delay")
        .Callbacks<&LongPressButtonEx::_longPressAction>();
}

void LongPressButtonEx::AddLongPressEvent(Callback<void(int)> action, float delay, float interval) {
    if (delay < 0 || interval < 0) {
        Log::Error("Invalid interval {}", interval);
        return;
    }
    _longPressAction = std::move(action);
    _interval = interval;
    _delay = delay;
}

void LongPressButtonEx::OnPointerDown(const Ref<PointerEventData>& event) {
    ButtonEx::OnPointerDown(event);
    // 0 means no call yet in this press: once game time is past the interval, the first call waits
    // for the delay alone.
    _lastInvokeTime = 0;
    _startPress = true;
    _startPressTime = Time::GetTime();
}

void LongPressButtonEx::OnPointerUp(const Ref<PointerEventData>& event) {
    ButtonEx::OnPointerUp(event);
    EndPress();
}

void LongPressButtonEx::OnPointerExit(const Ref<PointerEventData>& event) {
    ButtonEx::OnPointerExit(event);
    EndPress();
}

void LongPressButtonEx::OnDisable() {
    ButtonEx::OnDisable();
    EndPress();
}

void LongPressButtonEx::Update() {
    if (!_startPress || !_longPressAction) {
        return;
    }
    const float now = Time::GetTime();
    if (now - _startPressTime < _delay || now - _lastInvokeTime <= _interval) {
        return;
    }
    _lastInvokeTime = now;
    // Pressed at 10 s with a delay of 0.5 s, a call at 10.75 s passes 250.
    _longPressAction(static_cast<int>((now - _startPressTime - _delay) * 1000));
}

void LongPressButtonEx::EndPress() {
    _startPress = false;
    _startPressTime = 0;
}
