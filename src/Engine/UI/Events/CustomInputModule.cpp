/*
 * Samples the mouse each frame, wakes on the first input, then sends the update event, the pointer
 * events and the navigation events, in that order. Touches and mouse buttons each get a pointer
 * record from the base class, which is then pressed, released, hovered and dragged. A used update
 * event holds back all navigation, and a used move holds back submit and cancel. While the window
 * lacks the focus on a desktop, nothing is sent but the release of a drag.
 */
#include "Engine/UI/Events/CustomInputModule.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Input/Input.h"
#include "Engine/Os/Platform.h"
#include "Engine/Scene/Loop.h"
#include "Engine/Scene/Time.h"
#include "Engine/UI/Events/EventDispatch.h"

inline namespace Engine {

namespace {

constexpr float moveDeadZone = 0.6f;

bool IsAnyMouseButtonDown() {
    return Input::GetMouseButtonDown(0) || Input::GetMouseButtonDown(1) ||
           Input::GetMouseButtonDown(2);
}

// In the frame of the press an axis counts in full: 0.05 becomes 1, so that a short tap passes the
// dead zone at once. An axis at exactly 0 stays 0.
float ReadAxis(const std::string& name) {
    const float value = Input::GetAxis(name);
    return value != 0 && Input::GetButtonDown(name) ? Sign(value) : value;
}

// The dead zone applies to the length, not to each axis: (0.5, 0.5) has a length of 0.71 and
// passes. Equal parts count as vertical, so this one is `Up`.
MoveDirection GetDirection(Vector2 move) {
    if (move.Magnitude() < moveDeadZone) {
        return MoveDirection::None;
    }
    if (std::abs(move.x) > std::abs(move.y)) {
        return move.x > 0 ? MoveDirection::Right : MoveDirection::Left;
    }
    return move.y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

} // namespace

DEFINE_TYPE(CustomInputModule) {
    table.Field<&CustomInputModule::horizontalAxis>("horizontalAxis")
        .Field<&CustomInputModule::verticalAxis>("verticalAxis")
        .Field<&CustomInputModule::submitButton>("submitButton")
        .Field<&CustomInputModule::cancelButton>("cancelButton")
        .Field<&CustomInputModule::inputActionsPerSecond>("inputActionsPerSecond")
        .Field<&CustomInputModule::repeatDelay>("repeatDelay")
        .Field<&CustomInputModule::forceModuleActive>("forceModuleActive");
}

void CustomInputModule::OnEnable() {
    // Otherwise the step from an old position to the present one would pass for mouse movement and
    // wake the module.
    mousePosition = Input::GetMousePosition();
}

void CustomInputModule::Process(EventSystem& system) {
    if (!Loop::IsFocused() && !Platform::IsMobile()) {
        ReleaseDrag();
        return;
    }
    // Must come before `WantsActivation` and `ProcessPointers`, which both compare the two
    // positions through `IsMouseInUse`.
    lastMousePosition = std::exchange(mousePosition, Input::GetMousePosition());
    // The input that wakes the module is also processed in this same frame.
    if (!isActive && WantsActivation(system)) {
        Activate(system);
    }
    if (!isActive) {
        return;
    }
    const bool isUsed = SendUpdate(system);
    ProcessPointers(system);
    if (system.sendNavigationEvents && !isUsed && !SendMove(system)) {
        SendSubmitAndCancel(system);
    }
}

void CustomInputModule::OnStopped() {
    isActive = false;
    inputPointerEvent = nullptr;
    focusedObject = nullptr;
}

bool CustomInputModule::WantsActivation(const EventSystem& system) const {
    return forceModuleActive || system.GetSelected() || Input::GetTouchCount() > 0 ||
           IsMouseInUse() || ReadMoveVector() != Vector2() || Input::GetButtonDown(submitButton) ||
           Input::GetButtonDown(cancelButton);
}

void CustomInputModule::Activate(EventSystem& system) {
    isActive = true;
    if (!system.GetSelected()) {
        system.SetSelected(system.firstSelected);
    }
}

void CustomInputModule::ReleaseDrag() {
    // The record is taken out first, so that further frames without focus do not release it again.
    // A mouse press that was not a drag is left to `ProcessButton`, which cancels it once the
    // focus is back.
    if (const Pointer pointer = std::exchange(inputPointerEvent, nullptr);
        pointer && pointer->dragging) {
        Release(pointer);
    }
}

void CustomInputModule::ProcessPointers(EventSystem& system) {
    const std::span<const Touch> touches = Input::GetTouches();
    for (const Touch& touch : touches) {
        ProcessTouch(system, touch, touches.size() == 1);
    }
    // The mouse stays where the last finger was lifted, which is no reason to hover there.
    touchWasLast = !touches.empty() || (touchWasLast && !IsMouseInUse());
    if (!touchWasLast) {
        ProcessMouse(system);
    }
}

void CustomInputModule::ProcessTouch(EventSystem& system, const Touch& touch, bool isAlone) {
    const Pointer pointer = TrackTouch(touch);
    if (touch.phase == TouchPhase::Began) {
        inputPointerEvent = pointer;
        Press(system, pointer);
    }
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
        inputPointerEvent = pointer;
        // Alone means the only touch of this frame, whatever the phase of the others.
        isAlone ? Release(pointer) : Cancel(pointer);
        Forget(touch.fingerId);
    } else {
        Hover(pointer, pointer->pointerCurrentRaycast.sceneObject);
        Drag(system, pointer);
    }
}

bool CustomInputModule::IsMouseInUse() const {
    return mousePosition != lastMousePosition || IsAnyMouseButtonDown() ||
           Input::GetMouseScrollDelta() != Vector2();
}

// Only the record of the left button hovers and scrolls, so that the object under the mouse is not
// told three times. The other buttons just press and drag.
void CustomInputModule::ProcessMouse(EventSystem& system) {
    const Pointer primary = TrackMouse(PointerButton::Left);
    focusedObject = primary->pointerCurrentRaycast.sceneObject;
    ProcessButton(system, primary);
    Hover(primary, focusedObject);
    Drag(system, primary);

    for (const PointerButton button : {PointerButton::Right, PointerButton::Middle}) {
        const Pointer pointer = TrackMouse(button);
        ProcessButton(system, pointer);
        Drag(system, pointer);
    }
    if (primary->scrollDelta != Vector2()) {
        EventDispatch::ExecuteUpward(focusedObject, &IScrollHandler::OnScroll, primary);
    }
}

void CustomInputModule::ProcessButton(EventSystem& system, const Pointer& pointer) {
    // Relies on `PointerButton` having the same numbers as the buttons of `Input`.
    const int button = static_cast<int>(pointer->button);
    if (Input::GetMouseButtonDown(button)) {
        inputPointerEvent = pointer;
        Press(system, pointer);
    }
    // Not an alternative to the press above: a button that went down and up within one frame gets
    // both, in that order.
    if (Input::GetMouseButtonUp(button)) {
        inputPointerEvent = pointer;
        Release(pointer);
    } else if (!Input::GetMouseButton(button) && (pointer->pointerPress || pointer->pointerDrag)) {
        // It went up while the window lacked the focus.
        Cancel(pointer);
    }
}

bool CustomInputModule::SendUpdate(const EventSystem& system) {
    // The event is shared with submit and cancel, so a mark from an earlier use has to be cleared
    // before each sending.
    baseEvent->Reset();
    EventDispatch::Execute(system.GetSelected(), &IUpdateSelectedHandler::OnUpdateSelected,
                           baseEvent);
    return baseEvent->IsUsed();
}

// With the default rates, a direction held from 0 s moves at 0, 0.5, 0.6 and 0.7 s. A turn of 90
// degrees or more starts a new count, but still waits the 0.1 s since the last move. Returns false
// while waiting, so submit and cancel can go out in between.
bool CustomInputModule::SendMove(const EventSystem& system) {
    const Vector2 move = ReadMoveVector();
    const MoveDirection direction = GetDirection(move);
    if (direction == MoveDirection::None) {
        // `lastMoveVector` is kept, so the same direction pushed again still continues; with the
        // count at 0 it waits only the short interval, not the delay.
        consecutiveMoveCount = 0;
        return false;
    }
    const float now = Time::GetUnscaledTime();
    const bool continues = Vector2::Dot(move, lastMoveVector) > 0;
    const bool isFirstRepeat = continues && consecutiveMoveCount == 1;
    if (now < prevActionTime + (isFirstRepeat ? repeatDelay : 1 / inputActionsPerSecond)) {
        return false;
    }
    const Ref<AxisEventData> event = MakeRef<AxisEventData>();
    event->moveVector = move;
    event->moveDir = direction;
    EventDispatch::Execute(system.GetSelected(), &IMoveHandler::OnMove, event);

    consecutiveMoveCount = continues ? consecutiveMoveCount + 1 : 1;
    prevActionTime = now;
    lastMoveVector = move;
    return event->IsUsed();
}

void CustomInputModule::SendSubmitAndCancel(const EventSystem& system) {
    baseEvent->Reset();
    if (Input::GetButtonDown(submitButton)) {
        EventDispatch::Execute(system.GetSelected(), &ISubmitHandler::OnSubmit, baseEvent);
    }
    // The selection is read again, since the submit handler may have changed it.
    if (Input::GetButtonDown(cancelButton)) {
        EventDispatch::Execute(system.GetSelected(), &ICancelHandler::OnCancel, baseEvent);
    }
}

Vector2 CustomInputModule::ReadMoveVector() const {
    return {ReadAxis(horizontalAxis), ReadAxis(verticalAxis)};
}

} // namespace Engine
