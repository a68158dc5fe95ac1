#pragma once

#include "Engine/UI/Events/PointerEventData.h"

inline namespace Engine {

/// Holds the selection, and lets the input module on its object turn each frame's input into
/// events. Of several that are enabled, the oldest is the current one and the others rest.
class EventSystem : public Component {
    DECLARE_TYPE(EventSystem, Component)

public:
    static Handle<EventSystem> GetCurrent();

    /// Replaces `hits` with every graphic under the point, nearest first. Raycast filters may run
    /// scripts, which may raycast in turn.
    static void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& hits);

    /// Selected when the input module becomes active, if nothing else is.
    Handle<SceneObject> firstSelected;
    bool sendNavigationEvents = true;
    /// How many pixels a pointer moves before it drags.
    int dragThreshold = 10;

    Handle<SceneObject> GetSelected() const { return selected; }

    /// Sends deselect to the old object and select to the new. When a handler selects something
    /// else meanwhile, that choice holds.
    void SetSelected(Handle<SceneObject> object, Ref<BaseEventData> cause = nullptr);

    /// Whether that pointer was over a graphic at the last update.
    bool IsPointerOverObject(int pointerId = PointerEventData::primaryMouseId) const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Handle<SceneObject> selected;
    unsigned selectionCount = 0;
};

} // namespace Engine
