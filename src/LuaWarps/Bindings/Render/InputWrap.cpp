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
        .Function<&Input::GetKey>("GetKey", Params("key"))
        .Function<&Input::GetKeyDown>("GetKeyDown", Params("key"))
        .Function<&Input::GetKeyUp>("GetKeyUp", Params("key"))
        .Function<&Input::GetMouseButton>("GetMouseButton", Params("button"))
        .Function<&Input::GetMouseButtonDown>("GetMouseButtonDown", Params("button"))
        .Function<&Input::GetMouseButtonUp>("GetMouseButtonUp", Params("button"))
        .Function<&Input::GetTouch>("GetTouch", Params("index"))
        .Function<&Input::GetAxis>("GetAxis", Params("name"))
        .Function<&Input::GetButton>("GetButton", Params("name"))
        .Function<&Input::GetButtonDown>("GetButtonDown", Params("name"))
        .Function<&Input::GetButtonUp>("GetButtonUp", Params("name"))
        .Property<&Input::IsAnyKeyHeld>("anyKey")
        .Property<&Input::IsAnyKeyDown>("anyKeyDown")
        .Property<&Input::GetInputString>("inputString")
        .Property<&Input::GetMousePosition>("mousePosition")
        .Property<&Input::GetMouseScrollDelta>("mouseScrollDelta")
        .Property<&Input::GetTouchCount>("touchCount");
}
