#pragma once

#include "Engine/UI/Events/PointerInputModule.h"

inline namespace Engine {

/// Turns touches, the mouse, the navigation axes and the submit and cancel buttons into events. A
/// touch that ends while another is on the screen never clicks, so that a pinch presses nothing.
///
/// It rests until the first input, and on a desktop also while the window lacks the focus.
class CustomInputModule : public PointerInputModule {
    DECLARE_TYPE(CustomInputModule, PointerInputModule)

public:
    enum class InputMode { Mouse, Buttons };

    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    std::string submitButton = "Submit";
    std::string cancelButton = "Cancel";

    /// A held direction repeats at this rate, once the delay has passed.
    float inputActionsPerSecond = 10;
    float repeatDelay = 0.5f;

    /// Does not wait for the first input.
    bool forceModuleActive = false;

    InputMode GetInputMode() const { return InputMode::Mouse; }

    /// The object under the mouse.
    Handle<SceneObject> GetFocusedObject() const { return focusedObject; }

    void OnEnable() override;

protected:
    void Process(EventSystem& system) override;
    void OnStopped() override;

private:
    bool WantsActivation(const EventSystem& system) const;
    void Activate(EventSystem& system);
    void ReleaseDrag();

    void ProcessPointers(EventSystem& system);
    void ProcessTouch(EventSystem& system, const Touch& touch, bool isAlone);
    bool IsMouseInUse() const;
    void ProcessMouse(EventSystem& system);
    void ProcessButton(EventSystem& system, const Pointer& pointer);

    // These return whether a handler used the event.
    bool SendUpdate(const EventSystem& system);
    bool SendMove(const EventSystem& system);
    void SendSubmitAndCancel(const EventSystem& system);
    Vector2 ReadMoveVector() const;

    bool isActive = false;
    Vector2 mousePosition;
    Vector2 lastMousePosition;
    bool touchWasLast = false;
    Handle<SceneObject> focusedObject;
    /// The record of the last press or release.
    Pointer inputPointerEvent;
    const Ref<BaseEventData> baseEvent = MakeRef<BaseEventData>();

    float prevActionTime = -INFINITY;
    Vector2 lastMoveVector;
    int consecutiveMoveCount = 0;
};
ENUM_NAMES(CustomInputModule::InputMode, Mouse, Buttons);

} // namespace Engine
