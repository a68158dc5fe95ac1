/*
 * Finds the object under the pointer that is neither the current raycast target nor already
 * handling a passed event, then runs its handler for one event kind. The six public methods differ
 * only in the kind and handler they give `PassEvent`. Two lists steer it: the running receivers,
 * shared by every `PassUIEvent`, and this instance's marks of pressed objects. A press adds a
 * mark, and ups and clicks look for one.
 */
#include "GamePlay/Widgets/PassUIEvent.h"

#include "Engine/Base/Immortal.h"
#include "Engine/Base/ScopeExit.h"
#include "Engine/UI/Events/EventSystem.h"

#include <algorithm>

namespace {

using Objects = std::vector<Handle<SceneObject>>;

/// The objects whose handlers are running for a passed event. Passing to one of them would never
/// end, whichever `PassUIEvent` does it.
struct Receivers : Objects {};

struct Shared {
    const Ref<PassUIEvent> instance = MakeRef<PassUIEvent>();
};

bool Holds(const Objects& objects, const Handle<SceneObject>& object) {
    return std::ranges::find(objects, object) != objects.end();
}

// With A on top of B on top of C, A's pass finds B. If B's handler passes the same data on, A is
// skipped as the raycast target and B as a receiver, so C is found.
Handle<SceneObject> FindBeneath(const PointerEventData& data) {
    std::vector<RaycastResult> hits;
    EventSystem::RaycastAll(data.position, hits);
    for (const RaycastResult& hit : hits) {
        if (hit.sceneObject != data.pointerCurrentRaycast.sceneObject &&
            !Holds(Immortal<Receivers>(), hit.sceneObject)) {
            return hit.sceneObject;
        }
    }
    return nullptr;
}

template <class T>
bool Deliver(const Handle<SceneObject>& target, EventDispatch::Method<T, PointerEventData> function,
             const Ref<PointerEventData>& data) {
    Immortal<Receivers>().push_back(target);
    // Passes nest, so the last entry is this call's own. The scope exit removes it even when the
    // handler throws; a leftover entry would hide the object from every later pass.
    const ScopeExit done([] { Immortal<Receivers>().pop_back(); });
    return EventDispatch::Execute(target, function, data);
}

} // namespace

const Ref<PassUIEvent>& PassUIEvent::Instance() {
    return Immortal<Shared>().instance;
}

bool PassUIEvent::PassPointerDownEvent(const Pointer& data) {
    return PassEvent(EventTriggerType::PointerDown, data, &IPointerDownHandler::OnPointerDown);
}

bool PassUIEvent::PassPointerUpEvent(const Pointer& data) {
    return PassEvent(EventTriggerType::PointerUp, data, &IPointerUpHandler::OnPointerUp);
}

bool PassUIEvent::PassClickEvent(const Pointer& data) {
    return PassEvent(EventTriggerType::PointerClick, data, &IPointerClickHandler::OnPointerClick);
}

bool PassUIEvent::PassBeginDragEvent(const Pointer& data) {
    return PassEvent(EventTriggerType::BeginDrag, data, &IBeginDragHandler::OnBeginDrag);
}

bool PassUIEvent::PassDragEvent(const Pointer& data) {
    return PassEvent(EventTriggerType::Drag, data, &IDragHandler::OnDrag);
}

bool PassUIEvent::PassEndDragEvent(const Pointer& data) {
    return PassEvent(EventTriggerType::EndDrag, data, &IEndDragHandler::OnEndDrag);
}

template <class T>
bool PassUIEvent::PassEvent(EventTriggerType triggerType, const Pointer& data,
                            EventDispatch::Method<T, PointerEventData> function) {
    using enum EventTriggerType;
    if (!data) {
        return false;
    }
    const Handle<SceneObject> target = FindBeneath(*data);
    // Taken before the handler runs, since a handler may destroy the target and empty the handle.
    const bool isFound = static_cast<bool>(target);
    if (isFound && triggerType == PointerDown) {
        Mark(target);
    }
    const bool needsMark = triggerType == PointerUp || triggerType == PointerClick;
    if (isFound && (!needsMark || Holds(pointerDownBtnList, target))) {
        if (Deliver(target, function, data)) {
            onFirstExecute(triggerType);
        }
    } else if (triggerType == PointerUp) {
        // Reached when nothing lies beneath or the object there has no mark. An up on a marked
        // object leaves the mark in place, so a click that follows still passes.
        ReleasePointerDownBtnList(data);
    }
    return isFound;
}

void PassUIEvent::Mark(const Handle<SceneObject>& pressed) {
    std::erase_if(pointerDownBtnList, [](const Handle<SceneObject>& marked) { return !marked; });
    if (!Holds(pointerDownBtnList, pressed)) {
        pointerDownBtnList.push_back(pressed);
    }
}

void PassUIEvent::ReleasePointerDownBtnList(const Pointer& data) {
    // The list is emptied before any handler runs, so a handler that marks an object again adds to
    // the new list and does not disturb this loop.
    for (const Handle<SceneObject>& marked : std::exchange(pointerDownBtnList, {})) {
        // An overlay that is passing this up along is in the middle of its own release.
        if (Holds(Immortal<Receivers>(), marked)) {
            Mark(marked);
        } else {
            Deliver(marked, &IPointerUpHandler::OnPointerUp, data);
        }
    }
}
