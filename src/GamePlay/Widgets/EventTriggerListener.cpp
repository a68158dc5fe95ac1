/*
 * Adds and removes listeners on an object's EventTrigger. The adding calls end in AddEventEx,
 * which works on the event of one type, while the removing calls walk the trigger's entries
 * themselves. Double clicks are ordinary click listeners behind a filter that compares each click
 * with a remembered one.
 */
#include "GamePlay/Widgets/EventTriggerListener.h"

#include "Engine/Scene/Time.h"

namespace {

constexpr float doubleClickSeconds = 0.2f;
constexpr float doubleClickPixels = 0.1f;

} // namespace

Handle<EventTrigger> EventTriggerListener::Get(const Handle<SceneObject>& go) {
    return go->GetOrAddComponent<EventTrigger>();
}

void EventTriggerListener::Del(const Handle<SceneObject>& go) {
    Object::DestroyImmediate(go->GetComponent<EventTrigger>());
}

void EventTriggerListener::AddEvent(const Handle<SceneObject>& go, EventTriggerType type,
                                    const Listener& action, bool clearAll) {
    AddEventEx(Get(go), type, action, clearAll);
}

void EventTriggerListener::AddEventEx(const Handle<EventTrigger>& trigger, EventTriggerType type,
                                      const Listener& action, bool clearAll) {
    const Ref<EventTrigger::Event> event = trigger->GetEvent(type);
    if (clearAll) {
        event->RemoveAllListeners();
    }
    event->AddListener(action);
}

void EventTriggerListener::RemoveEvent(const Handle<SceneObject>& go, EventTriggerType type,
                                       const Listener& action) {
    // The loop does not stop at the first match, since a trigger may hold several entries of one
    // type. Get adds a trigger to an object that has none.
    for (const Ref<EventTrigger::Entry>& entry : Get(go)->triggers->items) {
        if (entry && entry->eventID == type) {
            entry->callback->RemoveListener(action);
        }
    }
}

// The entries stay in the trigger; only their listeners go.
void EventTriggerListener::RemoveAllEvent(const Handle<SceneObject>& go) {
    for (const Ref<EventTrigger::Entry>& entry : Get(go)->triggers->items) {
        if (entry) {
            entry->callback->RemoveAllListeners();
        }
    }
}

void EventTriggerListener::AddClickEvent(const Handle<SceneObject>& go, const Listener& action) {
    AddEvent(go, EventTriggerType::PointerClick, action);
}

void EventTriggerListener::AddDoubleClickEvent(const Handle<SceneObject>& go,
                                               const Listener& action) {
    // The wrapper holds its own copy of the action, and it is the wrapper, not the action, that is
    // registered for the click.
    AddClickEvent(go, [action](const Ref<BaseEventData>& event) {
        if (CompletesDoubleClick(event.As<PointerEventData>()->position)) {
            action(event);
        }
    });
}

bool EventTriggerListener::CompletesDoubleClick(Vector2 position) {
    const float now = Time::GetTime();
    if (lastTime != noClick && now - lastTime <= doubleClickSeconds &&
        Vector2::Distance(lastPos, position) <= doubleClickPixels) {
        return true;
    }
    // A click that completes no pair becomes the first of the next: on one spot, clicks at 1.0,
    // 1.5 and 1.6 seconds give false, false and true.
    lastTime = now;
    lastPos = position;
    return false;
}
