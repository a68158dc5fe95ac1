/*
 * Polls a fixed list of keys and calls a script function for each one that went down this frame.
 * The list is filled when the single instance is made, and OnUpdate skips the frame when no key
 * went down or a text field has the focus.
 */
#include "GamePlay/Widgets/CustomKeyEvent.h"

#include "Engine/Base/EnumInfo.h"
#include "Engine/Base/Immortal.h"
#include "Engine/Base/Log.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Events/EventSystem.h"
#include "Engine/UI/SdfInputField.h"
#include "GamePlay/Facade/GameHelper.h"

Ref<CustomKeyEvent> CustomKeyEvent::GetInstance() {
    Ref<CustomKeyEvent>& instance = Immortal<Ref<CustomKeyEvent>>();
    if (!instance) {
        instance = MakeRef<CustomKeyEvent>();
        // Relies on the key codes from A to Z being consecutive, as those from F1 to F15 must be
        // below.
        for (int key = static_cast<int>(KeyCode::A); key <= static_cast<int>(KeyCode::Z); ++key) {
            instance->keyCodes.push_back(static_cast<KeyCode>(key));
        }
        for (int key = static_cast<int>(KeyCode::F1); key <= static_cast<int>(KeyCode::F15);
             ++key) {
            instance->keyCodes.push_back(static_cast<KeyCode>(key));
        }
    }
    return instance;
}

void CustomKeyEvent::OnUpdate() {
    if (!Input::IsAnyKeyDown() || IsTyping()) {
        return;
    }
    for (const KeyCode key : keyCodes) {
        if (Input::GetKeyDown(key)) {
            // One failing handler keeps none of the other keys of the frame from the scripts.
            Log::Guard([&] {
                GameHelper::CallLuaFunction("CustomKeyEvent.OnCustomKeyDown", EnumName(key));
            });
        }
    }
}

bool CustomKeyEvent::IsTyping() {
    const Handle<EventSystem> system = EventSystem::GetCurrent();
    const Handle<SceneObject> selected = system ? system->GetSelected() : nullptr;
    // A field that is selected but not focused doesn't hold the keys back; without an event system
    // or a selection the answer is false.
    const Handle<SdfInputField> field =
        selected ? selected->GetComponent<SdfInputField>() : nullptr;
    return field && field->IsFocused();
}
