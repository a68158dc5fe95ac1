#pragma once

#include "Engine/Base/Ref.h"
#include "Engine/Input/KeyCode.h"

#include <vector>

/// Hands the letter and function keys to the scripts' "CustomKeyEvent.OnCustomKeyDown", by name
/// ("A", "F5"), unless a distance-field text field is being typed into. The game manager polls it
/// once a frame, since it reads the keys that went down in that frame. Main thread.
class CustomKeyEvent : public RefCounted {
public:
    /// Made on first use; lives to the end of the application.
    static Ref<CustomKeyEvent> GetInstance();

    /// Several keys of one frame make one call each, letters first, then the function keys.
    void OnUpdate();

private:
    static bool IsTyping();

    /// A to Z, then F1 to F15.
    std::vector<KeyCode> keyCodes;
};
