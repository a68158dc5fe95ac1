/*
 * Builds small user interfaces for tests and drives them with input events, running one frame
 * after each event so that its effects can be checked at once.
 */
#include "Support/Canvases.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/Events/CustomInputModule.h"
#include "Engine/UI/Events/GraphicRaycaster.h"
#include "Support/Frames.h"

namespace Testing {

namespace {

void Send(const InputEvent& event) {
    Input::Post(event);
    RunFrames();
}

} // namespace

Handle<Canvas> AddCanvas() {
    if (!EventSystem::GetCurrent()) {
        SceneObject::Create("EventSystem")->AddComponent<CustomInputModule>();
    }
    const Handle<SceneObject> object = SceneObject::Create("Canvas");
    object->AddComponent<GraphicRaycaster>();
    return object->AddComponent<Canvas>();
}

// With both anchors at zero, the offsets are distances from the parent's bottom left: an area from
// (10, 20) to (110, 70) makes a rectangle of 100 by 50.
RectTransform& AddRect(const Component& parent, const Rect& area, std::string name) {
    RectTransform& rect = *SceneObject::Create(std::move(name))->AddComponent<RectTransform>();
    rect.SetParent(parent.GetTransform(), false);
    rect.SetAnchors({}, {});
    rect.SetOffsetMin(area.GetMin());
    rect.SetOffsetMax(area.GetMax());
    return rect;
}

void MoveMouse(Vector2 position) {
    Send(MouseMoveEvent{position});
}

void PressMouse(Vector2 position) {
    // The move has a frame of its own, so the pointer is already in place when the press arrives.
    // A click thus takes three frames.
    MoveMouse(position);
    Send(MouseButtonEvent{0, true});
}

void ReleaseMouse() {
    Send(MouseButtonEvent{0, false});
}

void Click(Vector2 position) {
    PressMouse(position);
    ReleaseMouse();
}

void Finger(int id, TouchPhase phase, Vector2 position) {
    Send(TouchEvent{id, phase, position});
}

} // namespace Testing
