#pragma once

#include "GamePlay/Widgets/ButtonEx.h"

/// A button that calls a script callback again and again while it is held, with the milliseconds
/// held beyond the delay. Owned by its scene object; main thread, on game time.
class LongPressButtonEx final : public ButtonEx {
    DECLARE_TYPE(LongPressButtonEx, ButtonEx)

public:
    /// Logs an error and keeps the previous settings when either number is negative.
    void AddLongPressEvent(Callback<void(int)> action, float delay, float interval);

    void OnPointerDown(const Ref<PointerEventData>& event) override;
    void OnPointerUp(const Ref<PointerEventData>& event) override;
    void OnPointerExit(const Ref<PointerEventData>& event) override;

    void OnDisable() override;
    void Update() override;

private:
    void EndPress();

    Callback<void(int)> _longPressAction;
    float _interval = 0;
    float _delay = 0;
    bool _startPress = false;
    float _startPressTime = 0;
    float _lastInvokeTime = 0;
};
