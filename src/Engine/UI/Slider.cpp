/*
 * Keeps a value within a range and shows it through the anchors of a fill and a handle, or through
 * the fill amount of a filled image. Pointer positions become a share of the track, are mirrored
 * for reversed directions, and end in SetValue. That stores and shows the value before it tells
 * listeners.
 */
#include "Engine/UI/Slider.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/UI/Image.h"

inline namespace Engine {

DEFINE_TYPE(Slider) {
    table.Field<&Slider::value>("value")
        .Field<&Slider::minValue>("minValue")
        .Field<&Slider::maxValue>("maxValue")
        .Field<&Slider::wholeNumbers>("wholeNumbers")
        .Field<&Slider::direction>("direction")
        .Field<&Slider::fillRect>("fillRect")
        .Field<&Slider::handleRect>("handleRect")
        .Callbacks<&Slider::onValueChanged>();
}

void Slider::SetValue(float wanted) {
    const float before = value;
    SetValueWithoutNotify(wanted);
    // Compares the stored values, so a request that is clamped or rounded back to the old one
    // raises nothing.
    if (value != before) {
        onValueChanged->Invoke(value);
    }
}

void Slider::SetValueWithoutNotify(float wanted) {
    // Rounds first, so that rounding cannot carry the value out of the range.
    value = Clamp(wholeNumbers ? std::round(wanted) : wanted, minValue, maxValue);
    ShowValue();
}

void Slider::OnPointerDown(const Ref<PointerEventData>& event) {
    Selectable::OnPointerDown(event);
    const Handle<Camera> camera = event->GetPressEventCamera();
    const RectTransform& track = GetTrack();
    const std::optional<Vector2> point = track.ScreenToLocal(event->position, camera);
    const bool holdsHandle =
        point && handleRect && handleRect->ContainsScreenPoint(event->position, camera);
    if (holdsHandle) {
        const int axis = GetAxis();
        const float place = handleRect->GetAnchorMin()[axis] * track.GetRect().GetSize()[axis];
        // Keeps the handle from jumping under the pointer. On a track of 200 with the handle at
        // 0.5, a press at 105 gives a grip of 5, and a drag to 155 then gives 150 / 200 = 0.75.
        grip = (*point - track.GetRect().GetMin())[axis] - place;
    } else {
        grip = 0;
        // A press beside the handle moves the value there at once.
        OnDrag(event);
    }
}

void Slider::OnInitializePotentialDrag(const Ref<PointerEventData>& event) {
    event->useDragThreshold = false;
}

void Slider::OnDrag(const Ref<PointerEventData>& event) {
    const RectTransform& track = GetTrack();
    const auto point = track.ScreenToLocal(event->position, event->GetPressEventCamera());
    const int axis = GetAxis();
    const float length = track.GetRect().GetSize()[axis];
    if (event->IsPrimary() && AcceptsInput() && point && length > 0) {
        const float share = ((*point - track.GetRect().GetMin())[axis] - grip) / length;
        SetNormalizedValue(IsReversed() ? 1 - share : share);
    }
}

void Slider::OnMove(const Ref<AxisEventData>& event) {
    const float way = event->GetStep()[GetAxis()];
    if (way == 0 || !AcceptsInput()) {
        // Moves across the slider's axis pass the selection on.
        Selectable::OnMove(event);
        return;
    }
    const float step = wholeNumbers ? 1 : (maxValue - minValue) / 10;
    SetValue(value + (IsReversed() ? -way : way) * step);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Brings a loaded value into the range and shows it, without raising the event.
    SetValueWithoutNotify(value);
}

int Slider::GetAxis() const {
    return direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
}

bool Slider::IsReversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

const RectTransform& Slider::GetTrack() const {
    // Anchors are shares of the parent's rectangle, so the pointer is measured against that same
    // rectangle.
    const Handle<RectTransform> part = handleRect ? handleRect : fillRect;
    const Handle<RectTransform> parent = part ? part->GetParent().As<RectTransform>() : nullptr;
    return parent ? *parent : GetRectTransform();
}

void Slider::ShowValue() {
    const float share = GetNormalizedValue();
    const Handle<Image> fill = fillRect ? fillRect->GetComponent<Image>() : nullptr;
    if (fill && fill->GetImageType() == ImageType::Filled) {
        fill->SetFillAmount(share);
    } else if (fillRect) {
        Span(*fillRect, 0, share);
    }
    if (handleRect) {
        Span(*handleRect, share, share);
    }
}

void Slider::Span(RectTransform& part, float from, float to) const {
    Vector2 min = Vector2::Zero();
    Vector2 max = Vector2::One();
    // Reversed, a fill from 0 to 0.25 spans 0.75 to 1. The ends swap so that the minimum stays the
    // smaller.
    min[GetAxis()] = IsReversed() ? 1 - to : from;
    max[GetAxis()] = IsReversed() ? 1 - from : to;
    part.SetAnchors(min, max);
}

} // namespace Engine
