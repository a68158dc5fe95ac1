#pragma once

#include "Engine/UI/Events/BaseEventData.h"
#include "Engine/UI/Events/RaycastResult.h"

#include <vector>

inline namespace Engine {

enum class PointerButton { Left, Right, Middle };
ENUM_NAMES(PointerButton, Left, Right, Middle);

/// One finger or mouse button. The input module keeps the record for as long as the pointer lasts,
/// and hands the same one to every handler. Positions are screen pixels from the bottom left.
class PointerEventData : public BaseEventData {
public:
    static constexpr int primaryMouseId = -1;

    /// A finger's id, or -1, -2 and -3 for the mouse buttons.
    int pointerId = primaryMouseId;
    PointerButton button = PointerButton::Left;

    Vector2 position;
    /// Since the last frame.
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;

    /// The unscaled time of the last press, and how many came in quick succession.
    float clickTime = 0;
    int clickCount = 0;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;

    /// The objects that it is over, has pressed, pressed before that, and would drag.
    Handle<SceneObject> pointerEnter;
    Handle<SceneObject> pointerPress;
    Handle<SceneObject> lastPress;
    Handle<SceneObject> pointerDrag;

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    /// Every object that has had an enter event and no exit yet, innermost first.
    std::vector<Handle<SceneObject>> hovered;

    bool IsPrimary() const { return button == PointerButton::Left; }
    Handle<Camera> GetEnterEventCamera() const { return pointerCurrentRaycast.camera; }
    Handle<Camera> GetPressEventCamera() const { return pointerPressRaycast.camera; }
};

} // namespace Engine
