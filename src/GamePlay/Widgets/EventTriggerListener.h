#pragma once

#include "Engine/UI/Events/EventTrigger.h"

/// Attaches listeners to the events of any object, through its `EventTrigger`, which is added when
/// it has none. Main thread.
class EventTriggerListener : public RefCounted {
public:
    using Listener = EventTrigger::Event::Listener;

    static Handle<EventTrigger> Get(const Handle<SceneObject>& go);

    /// Destroys the trigger at once, so that what is added next is not lost with it.
    static void Del(const Handle<SceneObject>& go);

    /// `clearAll` first removes the listeners of that kind.
    static void AddEvent(const Handle<SceneObject>& go, EventTriggerType type,
                         const Listener& action, bool clearAll = false);
    static void AddEventEx(const Handle<EventTrigger>& trigger, EventTriggerType type,
                           const Listener& action, bool clearAll = false);

    static void RemoveEvent(const Handle<SceneObject>& go, EventTriggerType type,
                            const Listener& action);
    static void RemoveAllEvent(const Handle<SceneObject>& go);

    static void AddClickEvent(const Handle<SceneObject>& go, const Listener& action);

    /// For a click that follows another at once and on the same spot. All objects share the memory
    /// of that first click.
    static void AddDoubleClickEvent(const Handle<SceneObject>& go, const Listener& action);

private:
    static bool CompletesDoubleClick(Vector2 position);

    static constexpr float noClick = -10000;
    static inline float lastTime = noClick;
    static inline Vector2 lastPos;
};
