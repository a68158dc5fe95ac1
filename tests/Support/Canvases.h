#pragma once

#include "Engine/Input/Touch.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Events/EventSystem.h"

namespace Testing {

/// An overlay canvas that takes pointers. The first call also makes the event system.
Handle<Canvas> AddCanvas();

/// A child whose rectangle is `area`, measured from the parent's bottom left.
RectTransform& AddRect(const Component& parent, const Rect& area, std::string name = {});

template <class T>
Handle<T> AddWidget(const Component& parent, const Rect& area, std::string name = {}) {
    return AddRect(parent, area, std::move(name)).GetSceneObject().AddComponent<T>();
}

// Each step of a gesture runs a frame.
void MoveMouse(Vector2 position);
void PressMouse(Vector2 position);
void ReleaseMouse();
void Click(Vector2 position);
void Finger(int id, TouchPhase phase, Vector2 position);

} // namespace Testing
