#pragma once

#include "Engine/Input/Touch.h"
#include "Engine/UI/Events/EventSystem.h"

#include <map>

inline namespace Engine {

/// What an input module needs for pointers: a record for each, and the steps of a gesture. The
/// event system on the same object drives it.
class PointerInputModule : public Component {
    DECLARE_TYPE(PointerInputModule, Component)

public:
    /// Called each frame by the current event system.
    void Run(EventSystem& system);

    /// Ends every gesture without a click, and clears the selection. Called by a handler, it does
    /// so once the frame's events are out.
    void Stop();

    bool IsPointerOverObject(int pointerId) const;

    void OnDisable() override { Stop(); }

protected:
    using Pointer = Ref<PointerEventData>;

    virtual void Process(EventSystem& system) = 0;
    virtual void OnStopped() = 0;

    /// These bring the pointer's record up to this frame: its position, and what lies under it.
    /// Of the mouse buttons, the primary one comes first.
    Pointer TrackTouch(const Touch& touch);
    Pointer TrackMouse(PointerButton button);
    void Forget(int pointerId) { pointers.erase(pointerId); }

    void Press(EventSystem& system, const Pointer& pointer);
    static void Drag(const EventSystem& system, const Pointer& pointer);
    static void Release(const Pointer& pointer);

    /// A release that cannot click.
    static void Cancel(const Pointer& pointer);

    /// Sends exit to the objects that the pointer has left and enter to those that it has reached:
    /// `target` and everything above it.
    static void Hover(const Pointer& pointer, Handle<SceneObject> target);

private:
    /// Kept here, because a finger's record ends with its touch.
    struct LastPress {
        Handle<SceneObject> object;
        PointerButton button = PointerButton::Left;
        float time = 0;
        int count = 0;
    };

    void CountClick(PointerEventData& pointer);
    Pointer Track(int pointerId, Vector2 position);
    RaycastResult Raycast(Vector2 position);

    std::map<int, Pointer> pointers;
    std::vector<RaycastResult> hits;
    LastPress lastPress;
    bool isProcessing = false;
    bool stopRequested = false;
};

} // namespace Engine
