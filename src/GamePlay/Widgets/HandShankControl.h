#pragma once

#include "Engine/UI/Events/EventTrigger.h"
#include "Engine/UI/RectTransform.h"

/// An on-screen joystick: a handle dragged within `radius` of where it rests, reported to the
/// scripts every frame, also at rest, as its offset over `radius`. Owned by its scene object; main
/// thread.
class HandShankControl final : public Component {
    DECLARE_TYPE(HandShankControl, Component)

public:
    using HandCallback = Callback<void(Vector2)>;

    /// Taken when the joystick starts, together with the position it rests at.
    Handle<SceneObject> handPoint;
    /// In the handle's anchored units. At 0 or less the handle stays at rest and reports (0, 0).
    float radius = 120;
    HandCallback handCallback;
    /// What it reported last.
    Vector2 result;

    void RegHandCallback(HandCallback callback) { handCallback = std::move(callback); }

    void Start() override;
    void Update() override;

private:
    void OnDrag(Ref<BaseEventData> event);
    void OnEndDrag(Ref<BaseEventData> event);

    Handle<EventTrigger> eventTrigger;
    Handle<RectTransform> handRectTrf;
    Vector2 originPos;
};
