#include "Engine/Input/Input.h"
#include "LuaWarps/Bindings/Render/RenderWraps.h"

void InputWrap::Register(Module& module) {
    module.Enum<KeyCode>("KeyCode", AlsoNumbers).Enum<TouchPhase>("TouchPhase");

    module.Record<Touch>("Touch")
        .ReadOnly<&Touch::fingerId>("fingerId")
        .ReadOnly<&Touch::phase>("phase")
        .ReadOnly<&Touch::position>("position")
        .ReadOnly<&Touch::deltaPosition>("deltaPosition");

    module.Library("Input")
        .Function<&Input::GetKey>("GetKey")
        .Function<&Input::GetKeyDown>("GetKeyDown")
        .Function<&Input::GetKeyUp>("GetKeyUp")
        .Function<&Input::GetMouseButton>("GetMouseButton")
        .Function<&Input::GetMouseButtonDown>("GetMouseButtonDown")
        .Function<&Input::GetMouseButtonUp>("GetMouseButtonUp")
        .Function<&Input::GetTouch>("GetTouch")
        .Function<&Input::GetAxis>("GetAxis")
        .Function<&Input::GetButton>("GetButton")
        .Function<&Input::GetButtonDown>("GetButtonDown")
        .Function<&Input::GetButtonUp>("GetButtonUp")
        .Property<&Input::IsAnyKeyHeld>("anyKey")
        .Property<&Input::IsAnyKeyDown>("anyKeyDown")
        .Property<&Input::GetInputString>("inputString")
        .Property<&Input::GetMousePosition>("mousePosition")
        .Property<&Input::GetMouseScrollDelta>("mouseScrollDelta")
        .Property<&Input::GetTouchCount>("touchCount");
}
