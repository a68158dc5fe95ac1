#pragma once

#include "Engine/UI/Events/EventHandlers.h"
#include "Engine/UI/Snapshot.h"

inline namespace Engine {

/// Delivers events to the handlers among an object's components that are active and enabled. A
/// handler may change anything, and deliver further events; what it throws is logged.
///
///     EventDispatch::Execute(target, &IPointerClickHandler::OnPointerClick, event);
class EventDispatch {
public:
    template <class Handler, class Data>
    using Method = void (Handler::*)(const Ref<Data>&);

    /// Returns whether the object has a handler. An object that is gone has none.
    template <class Handler, class Data>
    static bool Execute(Handle<SceneObject> target, Method<Handler, Data> method,
                        std::type_identity_t<Ref<Data>> event) {
        if (!target) {
            return false;
        }
        const Snapshot<Handler> handlers(*target);
        handlers.ForEach([&](Handler& handler) { (handler.*method)(event); });
        return !handlers.IsEmpty();
    }

    /// Delivers to the nearest object with a handler, from `start` upwards, and returns it.
    template <class Handler, class Data>
    static Handle<SceneObject> ExecuteUpward(const Handle<SceneObject>& start,
                                             Method<Handler, Data> method,
                                             std::type_identity_t<Ref<Data>> event) {
        const Handle<SceneObject> target = FindHandler<Handler>(start);
        Execute(target, method, std::move(event));
        return target;
    }

    /// The nearest object with a handler, from `start` upwards.
    template <class Handler>
    static Handle<SceneObject> FindHandler(const Handle<SceneObject>& start) {
        SceneObject* at = start.Get();
        while (at && Snapshot<Handler>(*at).IsEmpty()) {
            at = at->GetParent();
        }
        return at;
    }
};

} // namespace Engine
