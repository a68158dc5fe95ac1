/*
 * Splits drags by the number of fingers: one goes on to the base scroll view, two become a pinch.
 * A pinch step moves the content's pivot to the point between the fingers, then scales by the
 * present finger distance over the stored one. `Update` works on the same scale once at most one
 * finger is left.
 */
#include "GamePlay/UIExpand/ScaleableScrollRect.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Input/Input.h"

#include <algorithm>

namespace UIExpand {

DEFINE_TYPE(ScaleableScrollRect) {
    table.Field<&ScaleableScrollRect::Threshold>("Threshold")
        .Field<&ScaleableScrollRect::Rate>("Rate")
        .Field<&ScaleableScrollRect::MaxScaler>("MaxScaler")
        .Field<&ScaleableScrollRect::MinScaler>("MinScaler")
        .Callbacks<&ScaleableScrollRect::OnZoomHandler,
                   &ScaleableScrollRect::OnPointerDownHandler>();
}

void ScaleableScrollRect::Awake() {
    ScrollRect::Awake();
    scrollSensitivity = 0;
}

// The lower-left corner is measured in the parent's space before and after the change, and the
// anchored position takes the difference back: a corner that went from x 10 to 30 is moved by -20.
void ScaleableScrollRect::SetPivot(Vector2 pivot) {
    RectTransform& rect = *content;
    const Handle<Transform> parent = rect.GetParent();
    const auto lowerLeft = [&] {
        corners = rect.GetWorldCorners();
        return parent ? parent->InverseTransformPoint(corners[0]) : corners[0];
    };
    const Vector3 before = lowerLeft();
    rect.SetPivot(pivot);
    const Vector3 after = lowerLeft();
    rect.SetAnchoredPosition(rect.GetAnchoredPosition() -
                             Vector2(after.x - before.x, after.y - before.y));
}

void ScaleableScrollRect::Zoom(float scaleMultiple) {
    RectTransform& rect = *content;
    Vector3 scale = rect.GetLocalScale();
    for (int axis = 0; axis < 3; ++axis) {
        // With the default limits and threshold the range is 0.9 to 5.5, so a scale of 5 times 1.2
        // stops at 5.5 instead of 6.
        scale[axis] = std::clamp(scale[axis] * scaleMultiple, MinScaler[axis] * (1 - Threshold),
                                 MaxScaler[axis] * (1 + Threshold));
    }
    rect.SetLocalScale(scale);
    OnZoomHandler(scale);
}

void ScaleableScrollRect::OnPointerDown(const Ref<PointerEventData>& event) {
    if (Input::GetTouchCount() == 2) {
        distance = GetFingerDistance();
    }
    OnPointerDownHandler(event);
}

void ScaleableScrollRect::OnBeginDrag(const Ref<PointerEventData>& event) {
    const int fingers = Input::GetTouchCount();
    if (fingers < 2) {
        dragging = true;
        ScrollRect::OnBeginDrag(event);
        return;
    }
    // Measured afresh, so that the first step of this pinch does not compare with the spread of an
    // earlier one.
    if (fingers == 2) {
        distance = GetFingerDistance();
    }
    // A pinch never scrolls.
    ScrollRect::OnEndDrag(event);
    dragging = false;
}

// A finger left over from a pinch does not scroll, because the pinch cleared `dragging`; a begin
// with fewer than two fingers sets it again.
void ScaleableScrollRect::OnDrag(const Ref<PointerEventData>& event) {
    const int fingers = Input::GetTouchCount();
    if (fingers == 2) {
        Pinch(*event);
    } else if (fingers < 2 && dragging) {
        ScrollRect::OnDrag(event);
    }
}

void ScaleableScrollRect::Pinch(const PointerEventData& event) {
    const float apart = GetFingerDistance();
    const Vector2 middle = (Input::GetTouch(0).position + Input::GetTouch(1).position) * 0.5f;
    const auto point = content->ScreenToLocal(middle, event.GetPressEventCamera());
    const Rect& rect = content->GetRect();
    if (!point) {
        return;
    }
    // Taken from the lower-left corner: a point 50 along content 200 wide gives a pivot x of 0.25.
    const Vector2 from = *point - rect.GetMin();
    const Vector2 pivot{from.x / rect.width, from.y / rect.height};
    // Content of no size has no point between the fingers: the step is skipped.
    if (!pivot.IsFinite()) {
        return;
    }
    SetPivot(pivot);
    // Without a stored distance there is no ratio to scale by, so such a step only moves the pivot
    // and records the distance.
    if (distance != 0) {
        Zoom(apart / distance);
    }
    distance = apart;
}

void ScaleableScrollRect::OnEndDrag(const Ref<PointerEventData>& event) {
    dragging = false;
    ScrollRect::OnEndDrag(event);
}

void ScaleableScrollRect::OnScroll(const Ref<PointerEventData>& event) {
    ScrollRect::OnScroll(event);
}

void ScaleableScrollRect::Update() {
    if (Input::GetTouchCount() > 1 || !content) {
        return;
    }
    Vector3 scale = content->GetLocalScale();
    for (int axis = 0; axis < 3; ++axis) {
        float& s = scale[axis];
        if (s < MinScaler[axis]) {
            // With the defaults 0.9 rises by 0.01 a frame to 1, and 5.5 falls by 0.05 to 5; `min`
            // and `max` stop the last step at the limit.
            s = std::min(s + MinScaler[axis] * Rate, MinScaler[axis]);
        } else if (s > MaxScaler[axis]) {
            s = std::max(s - MaxScaler[axis] * Rate, MaxScaler[axis]);
        }
    }
    content->SetLocalScale(scale);
}

float ScaleableScrollRect::GetFingerDistance() {
    return Vector2::Distance(Input::GetTouch(0).position, Input::GetTouch(1).position);
}

} // namespace UIExpand
