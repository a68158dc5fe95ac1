/*
 * Turns tracked touches and mouse buttons into enter, exit, press, drag, drop and click events.
 * Run calls the Process of a derived class, for which the Track methods bring a pointer's record
 * up to date and Press, Drag and Release take it through a gesture. The record carries what Press
 * found to the later Drag and Release. Stop ends all gestures, but waits while Process is running.
 */
#include "Engine/UI/Events/PointerInputModule.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Base/Log.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Time.h"
#include "Engine/UI/Events/EventDispatch.h"

#include <algorithm>

inline namespace Engine {

namespace {

constexpr float multiClickSeconds = 0.3f;

bool IsFinger(const PointerEventData& pointer) {
    return pointer.pointerId >= 0;
}

bool Holds(const std::vector<Handle<SceneObject>>& objects, const Handle<SceneObject>& object) {
    return std::ranges::find(objects, object) != objects.end();
}

} // namespace

DEFINE_TYPE(PointerInputModule) {
    table.Requires<EventSystem>();
}

void PointerInputModule::Run(EventSystem& system) {
    isProcessing = true;
    Log::Guard([&] { Process(system); });
    isProcessing = false;
    if (std::exchange(stopRequested, false)) {
        Stop();
    }
}

void PointerInputModule::Stop() {
    if (isProcessing) {
        stopRequested = true;
        return;
    }
    OnStopped();
    // The map is emptied first, so handlers called from this loop cannot disturb it, and
    // IsPointerOverObject already answers false for them.
    for (const auto& [id, pointer] : std::exchange(pointers, {})) {
        Cancel(pointer);
        Hover(pointer, nullptr);
    }
    if (const Handle<EventSystem> system = GetComponent<EventSystem>()) {
        system->SetSelected(nullptr);
    }
}

bool PointerInputModule::IsPointerOverObject(int pointerId) const {
    const auto found = pointers.find(pointerId);
    return found != pointers.end() && found->second->pointerCurrentRaycast.sceneObject;
}

PointerInputModule::Pointer PointerInputModule::TrackTouch(const Touch& touch) {
    Pointer pointer = Track(touch.fingerId, touch.position);
    // A cancelled touch lies over nothing, so its release finds no object to click or drop on.
    pointer->pointerCurrentRaycast =
        touch.phase == TouchPhase::Canceled ? RaycastResult() : Raycast(touch.position);
    return pointer;
}

PointerInputModule::Pointer PointerInputModule::TrackMouse(PointerButton button) {
    constexpr int primaryId = PointerEventData::primaryMouseId;
    Pointer pointer = Track(primaryId - static_cast<int>(button), Input::GetMousePosition());
    pointer->button = button;
    pointer->scrollDelta = Input::GetMouseScrollDelta();
    // One raycast serves all buttons. `at` throws if the primary button has no record yet, so that
    // one must be tracked first.
    pointer->pointerCurrentRaycast = pointer->IsPrimary()
                                         ? Raycast(pointer->position)
                                         : pointers.at(primaryId)->pointerCurrentRaycast;
    return pointer;
}

void PointerInputModule::Press(EventSystem& system, const Pointer& pointer) {
    const Handle<SceneObject> over = pointer->pointerCurrentRaycast.sceneObject;
    pointer->eligibleForClick = true;
    pointer->delta = {};
    pointer->dragging = false;
    pointer->useDragThreshold = true;
    pointer->pressPosition = pointer->position;
    pointer->pointerPressRaycast = pointer->pointerCurrentRaycast;

    if (EventDispatch::FindHandler<ISelectHandler>(over) != system.GetSelected()) {
        system.SetSelected(nullptr, pointer);
    }
    // A finger hovers over nothing until it touches, so its enter events go out here, before the
    // down event.
    if (IsFinger(*pointer)) {
        Hover(pointer, over);
    }

    const Handle<SceneObject> handler = EventDispatch::FindHandler<IPointerDownHandler>(over);
    // Without a down handler, the click handler is noted, because Release clicks only the object
    // in pointerPress.
    pointer->pointerPress =
        handler ? handler : EventDispatch::FindHandler<IPointerClickHandler>(over);
    CountClick(*pointer);
    EventDispatch::Execute(handler, &IPointerDownHandler::OnPointerDown, pointer);

    pointer->pointerDrag = EventDispatch::FindHandler<IDragHandler>(over);
    EventDispatch::Execute(pointer->pointerDrag,
                           &IInitializePotentialDragHandler::OnInitializePotentialDrag, pointer);
}

void PointerInputModule::Drag(const EventSystem& system, const Pointer& pointer) {
    if (!pointer->pointerDrag || pointer->delta == Vector2()) {
        return;
    }
    if (!pointer->dragging) {
        const float travel = Vector2::Distance(pointer->position, pointer->pressPosition);
        // With a threshold of 10, a press at (100, 100) that moves to (106, 108) has gone exactly
        // 10 and starts the drag.
        if (pointer->useDragThreshold && travel < static_cast<float>(system.dragThreshold)) {
            return;
        }
        EventDispatch::Execute(pointer->pointerDrag, &IBeginDragHandler::OnBeginDrag, pointer);
        pointer->dragging = true;
    }
    // Dragging something other than the pressed object, such as a list by one of its buttons, ends
    // the press: it gets its up event now and no click later.
    if (pointer->pointerPress != pointer->pointerDrag) {
        EventDispatch::Execute(pointer->pointerPress, &IPointerUpHandler::OnPointerUp, pointer);
        pointer->eligibleForClick = false;
        pointer->pointerPress = nullptr;
    }
    EventDispatch::Execute(pointer->pointerDrag, &IDragHandler::OnDrag, pointer);
}

void PointerInputModule::Release(const Pointer& pointer) {
    const Handle<SceneObject> over = pointer->pointerCurrentRaycast.sceneObject;
    EventDispatch::Execute(pointer->pointerPress, &IPointerUpHandler::OnPointerUp, pointer);

    const Handle<SceneObject> clicked = EventDispatch::FindHandler<IPointerClickHandler>(over);
    // While drag and press share an object, the press survives the drag, so the release can still
    // click; then no drop is sent.
    if (clicked && clicked == pointer->pointerPress && pointer->eligibleForClick) {
        EventDispatch::Execute(clicked, &IPointerClickHandler::OnPointerClick, pointer);
    } else if (pointer->dragging) {
        EventDispatch::ExecuteUpward(over, &IDropHandler::OnDrop, pointer);
    }
    pointer->eligibleForClick = false;
    pointer->pointerPress = nullptr;

    // The flag and the dragged object are cleared only after the end event, so its handler and
    // that of the drop can still read them.
    if (pointer->dragging) {
        EventDispatch::Execute(pointer->pointerDrag, &IEndDragHandler::OnEndDrag, pointer);
    }
    pointer->dragging = false;
    pointer->pointerDrag = nullptr;

    if (IsFinger(*pointer)) {
        Hover(pointer, nullptr);
    } else if (pointer->IsPrimary()) {
        Hover(pointer, over);
    }
}

void PointerInputModule::Cancel(const Pointer& pointer) {
    pointer->eligibleForClick = false;
    Release(pointer);
}

void PointerInputModule::Hover(const Pointer& pointer, Handle<SceneObject> target) {
    // Without a target the list decides, not pointerEnter, since objects above may still wait for
    // their exit.
    if (target ? target == pointer->pointerEnter : pointer->hovered.empty()) {
        return;
    }
    std::vector<Handle<SceneObject>> reached;
    for (SceneObject* at = target.Get(); at; at = at->GetParent()) {
        reached.push_back(at);
    }
    // Going from button A to button B on one panel turns the list from A, panel into B, panel: A
    // gets exit, B gets enter, and the panel hears nothing.
    const std::vector<Handle<SceneObject>> before = std::exchange(pointer->hovered, reached);
    for (const Handle<SceneObject>& object : before) {
        if (!Holds(reached, object)) {
            EventDispatch::Execute(object, &IPointerExitHandler::OnPointerExit, pointer);
        }
    }
    pointer->pointerEnter = target;
    for (const Handle<SceneObject>& object : reached) {
        if (!Holds(before, object)) {
            EventDispatch::Execute(object, &IPointerEnterHandler::OnPointerEnter, pointer);
        }
    }
}

void PointerInputModule::CountClick(PointerEventData& pointer) {
    const float now = Time::GetUnscaledTime();
    // Presses of one object at 1.0, 1.2 and 1.6 seconds count 1, 2 and 1: the last comes 0.4 after
    // the one before, past the limit of 0.3.
    const bool repeats = pointer.pointerPress == lastPress.object &&
                         pointer.button == lastPress.button &&
                         now - lastPress.time < multiClickSeconds;
    pointer.lastPress = lastPress.object;
    pointer.clickCount = repeats ? lastPress.count + 1 : 1;
    pointer.clickTime = now;
    lastPress = {pointer.pointerPress, pointer.button, now, pointer.clickCount};
}

PointerInputModule::Pointer PointerInputModule::Track(int pointerId, Vector2 position) {
    Pointer& pointer = pointers[pointerId];
    if (!pointer) {
        pointer = MakeRef<PointerEventData>();
        pointer->pointerId = pointerId;
        // A new record starts at the current position, so its first delta is zero and not a leap
        // from the origin.
        pointer->position = position;
    }
    pointer->Reset();
    pointer->delta = position - std::exchange(pointer->position, position);
    return pointer;
}

RaycastResult PointerInputModule::Raycast(Vector2 position) {
    EventSystem::RaycastAll(position, hits);
    return hits.empty() ? RaycastResult() : hits.front();
}

} // namespace Engine
