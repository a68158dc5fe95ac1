/*
 * Keeps the enabled event systems in the order they were enabled, and lets only the first run its
 * input module each frame; when that one is disabled, the next takes over. Each system also holds
 * its own selected object and tells the old and the new one of a change.
 */
#include "Engine/UI/Events/EventSystem.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/UI/Events/EventDispatch.h"
#include "Engine/UI/Events/GraphicRaycaster.h"
#include "Engine/UI/Events/PointerInputModule.h"

inline namespace Engine {

namespace {

std::vector<EventSystem*>& GetEnabledSystems() {
    return Immortal<std::vector<EventSystem*>>();
}

} // namespace

DEFINE_TYPE(EventSystem) {
    table.Field<&EventSystem::firstSelected>("firstSelected")
        .Field<&EventSystem::sendNavigationEvents>("sendNavigationEvents")
        .Field<&EventSystem::dragThreshold>("dragThreshold");
}

Handle<EventSystem> EventSystem::GetCurrent() {
    return GetEnabledSystems().empty() ? nullptr : GetEnabledSystems().front();
}

void EventSystem::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& hits) {
    GraphicRaycaster::RaycastAll(screenPoint, hits);
}

void EventSystem::SetSelected(Handle<SceneObject> object, Ref<BaseEventData> cause) {
    if (object.Get() == selected.Get()) {
        return;
    }
    if (!cause) {
        cause = MakeRef<BaseEventData>();
    }
    // Handlers may select something themselves, and the latest call wins. If A's `OnDeselect`
    // selects C while B is being selected, the count moves on and B is dropped.
    const unsigned count = ++selectionCount;
    EventDispatch::Execute(std::exchange(selected, nullptr), &IDeselectHandler::OnDeselect, cause);
    if (count == selectionCount) {
        // Set before the event, so that `OnSelect` already finds the new selection, and may
        // replace it.
        selected = object;
        EventDispatch::Execute(object, &ISelectHandler::OnSelect, cause);
    }
}

bool EventSystem::IsPointerOverObject(int pointerId) const {
    const PointerInputModule* const module = FindEnabled<PointerInputModule>(GetSceneObject());
    return module && module->IsPointerOverObject(pointerId);
}

void EventSystem::OnEnable() {
    GetEnabledSystems().push_back(this);
}

void EventSystem::OnDisable() {
    // Leaves the list first, so that whatever `Stop` sets off already sees the next system as the
    // current one.
    std::erase(GetEnabledSystems(), this);
    if (PointerInputModule* const module = FindEnabled<PointerInputModule>(GetSceneObject())) {
        module->Stop();
    }
}

void EventSystem::Update() {
    // Looked up each frame, so that a module added or switched later needs no registration.
    PointerInputModule* const module = FindEnabled<PointerInputModule>(GetSceneObject());
    if (module && GetCurrent() == this) {
        module->Run(*this);
    }
}

} // namespace Engine
