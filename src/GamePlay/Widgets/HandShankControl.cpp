/*
 * Moves a joystick handle with the pointer and reports its offset. Start finds the handle's
 * transform, records its resting position and hooks the drag events; the drag listeners then only
 * move the handle, and Update reads its position back each frame. Without a handle transform all
 * of them do nothing.
 */
#include "GamePlay/Widgets/HandShankControl.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Events/PointerEventData.h"

DEFINE_TYPE(HandShankControl) {
    table.Field<&HandShankControl::handPoint>("handPoint")
        .Field<&HandShankControl::radius>("radius")
        .Callbacks<&HandShankControl::handCallback>();
}

void HandShankControl::Start() {
    if (!handPoint) {
        return;
    }
    handRectTrf = handPoint->GetComponent<RectTransform>();
    if (!handRectTrf) {
        return;
    }
    // Clamping, the return after a drag and the reported offset all measure from this position, so
    // it is read before the drag listeners are attached.
    originPos = handRectTrf->GetAnchoredPosition();
    eventTrigger = handPoint->GetComponent<EventTrigger>();
    if (!eventTrigger) {
        eventTrigger = handPoint->AddComponent<EventTrigger>();
    }
    // Entries that the handle's trigger held before are dropped, along with their listeners.
    eventTrigger->triggers->items.clear();
    const auto add = [this](EventTriggerType type, EventTrigger::Event::Listener listener) {
        const Ref<EventTrigger::Entry> entry = MakeRef<EventTrigger::Entry>();
        entry->eventID = type;
        entry->callback->AddListener(listener);
        eventTrigger->triggers->items.push_back(entry);
    };
    add(EventTriggerType::BeginDrag, nullptr);
    add(EventTriggerType::Drag, {this, &HandShankControl::OnDrag});
    add(EventTriggerType::EndDrag, {this, &HandShankControl::OnEndDrag});
}

void HandShankControl::OnDrag(Ref<BaseEventData> event) {
    const Ref<PointerEventData> pointer = event.As<PointerEventData>();
    if (!pointer || !handRectTrf) {
        return;
    }
    // The delta is added to the handle's clamped position, not to the pointer's. With radius 120,
    // a handle at (0, 100) moved by (0, 50) reaches 150 and is pulled back to (0, 120).
    Vector2 position = handRectTrf->GetAnchoredPosition() + pointer->delta;
    if (radius <= 0) {
        position = originPos;
    } else if (Vector2::Distance(position, originPos) > radius) {
        position = originPos + radius * (position - originPos).Normalized();
    }
    handRectTrf->SetAnchoredPosition(position);
}

void HandShankControl::OnEndDrag(Ref<BaseEventData>) {
    if (handRectTrf) {
        handRectTrf->SetAnchoredPosition(originPos);
    }
}

void HandShankControl::Update() {
    if (!handCallback || !handRectTrf) {
        return;
    }
    const Vector2 offset = handRectTrf->GetAnchoredPosition() - originPos;
    // At radius 120 an offset of (60, 0) reports (0.5, 0). The test also avoids dividing by zero.
    result = radius > 0 ? offset / radius : Vector2();
    handCallback(result);
}
