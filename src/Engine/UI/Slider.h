#pragma once

#include "Engine/UI/Events/UIEvent.h"
#include "Engine/UI/Selectable.h"

inline namespace Engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
ENUM_NAMES(SliderDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom);

/// A value in a range, shown by a fill and a handle that it moves within their parents. Either may
/// be missing. A fill that is a filled image gets its amount set instead.
class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
    DECLARE_TYPE(Slider, Selectable)

public:
    const Ref<UIEvent<float>> onValueChanged = MakeRef<UIEvent<float>>();

    float GetValue() const { return value; }
    void SetValue(float wanted);
    void SetValueWithoutNotify(float wanted);
    float GetNormalizedValue() const { return InverseLerp(minValue, maxValue, value); }
    void SetNormalizedValue(float share) { SetValue(Lerp(minValue, maxValue, share)); }

    float GetMinValue() const { return minValue; }
    void SetMinValue(float limit) { Set(minValue, limit); }
    float GetMaxValue() const { return maxValue; }
    void SetMaxValue(float limit) { Set(maxValue, limit); }
    bool IsWholeNumbers() const { return wholeNumbers; }
    void SetWholeNumbers(bool whole) { Set(wholeNumbers, whole); }
    SliderDirection GetDirection() const { return direction; }
    void SetDirection(SliderDirection way) { Set(direction, way); }
    Handle<RectTransform> GetFillRect() const { return fillRect; }
    void SetFillRect(Handle<RectTransform> rect) { Set(fillRect, rect); }
    Handle<RectTransform> GetHandleRect() const { return handleRect; }
    void SetHandleRect(Handle<RectTransform> rect) { Set(handleRect, rect); }

    void OnPointerDown(const Ref<PointerEventData>& event) override;
    void OnInitializePotentialDrag(const Ref<PointerEventData>& event) override;
    void OnDrag(const Ref<PointerEventData>& event) override;
    void OnMove(const Ref<AxisEventData>& event) override;
    void OnEnable() override;

private:
    template <class T>
    void Set(T& field, const T& setting) {
        field = setting;
        SetValue(value);
    }

    int GetAxis() const;
    bool IsReversed() const;
    const RectTransform& GetTrack() const;
    void ShowValue();
    void Span(RectTransform& part, float from, float to) const;

    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;

    /// From the handle's place on the track to where the pointer took hold of it.
    float grip = 0;
};

} // namespace Engine
