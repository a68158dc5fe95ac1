/*
 * Passes each pointer, selection and navigation event that reaches the object on to the listeners
 * kept in `triggers`. The handler overrides only name their kind; Raise then walks the list and
 * invokes the entries that match. GetEvent finds or adds an entry in the same list, so a listener
 * added to its result needs no further registration.
 */
#include "Engine/UI/Events/EventTrigger.h"

#include "Engine/Base/FieldTable.h"

inline namespace Engine {

DEFINE_TYPE(EventTrigger) {
    table.Callbacks<&EventTrigger::triggers>();
}

// A lookup that can change the list: asking for Drop on an empty list leaves one entry behind, and
// asking again returns that entry's callback. Null entries are passed over.
Ref<EventTrigger::Event> EventTrigger::GetEvent(EventTriggerType type) {
    for (const Ref<Entry>& entry : triggers->items) {
        if (entry && entry->eventID == type) {
            return entry->callback;
        }
    }
    // A new entry starts out as PointerClick, so its kind has to be set.
    const Ref<Entry> added = MakeRef<Entry>();
    added->eventID = type;
    triggers->items.push_back(added);
    return added->callback;
}

void EventTrigger::Raise(EventTriggerType type, const Ref<BaseEventData>& event) const {
    // A listener may change the list. Entries that it appends wait for the next event.
    const std::vector<Ref<Entry>>& entries = triggers->items;
    // With three entries, a fourth that a listener appends is not reached, as `count` stays 3. If
    // a listener empties the list instead, the live size ends the loop.
    for (std::size_t i = 0, count = entries.size(); i < count && i < entries.size(); ++i) {
        // The copied reference keeps the entry alive while its listeners run, even if one of them
        // takes it out of the list.
        if (const Ref<Entry> entry = entries[i]; entry && entry->eventID == type) {
            entry->callback->Invoke(event);
        }
    }
}

void EventTrigger::OnPointerEnter(const Ref<PointerEventData>& event) {
    Raise(EventTriggerType::PointerEnter, event);
}

void EventTrigger::OnPointerExit(const Ref<PointerEventData>& event) {
    Raise(EventTriggerType::PointerExit, event);
}

void EventTrigger::OnPointerDown(const Ref<PointerEventData>& event) {
    Raise(EventTriggerType::PointerDown, event);
}

void EventTrigger::OnPointerUp(const Ref<PointerEventData>& event) {
    Raise(EventTriggerType::PointerUp, event);
}

void EventTrigger::OnPointerClick(const Ref<PointerEventData>& event) {
    Raise(EventTriggerType::PointerClick, event);
}

void EventTrigger::OnDrag(const Ref<PointerEventData>& event) {
    Raise(EventTriggerType::Drag, event);
}

void EventTrigger::OnDrop(const Ref<PointerEventData>& event) {
    Raise(EventTriggerType::Drop, event);
}

void EventTrigger::OnScroll(const Ref<PointerEventData>& event) {
    Raise(EventTriggerType::Scroll, event);
}

void EventTrigger::OnUpdateSelected(const Ref<BaseEventData>& event) {
    Raise(EventTriggerType::UpdateSelected, event);
}

void EventTrigger::OnSelect(const Ref<BaseEventData>& event) {
    Raise(EventTriggerType::Select, event);
}

void EventTrigger::OnDeselect(const Ref<BaseEventData>& event) {
    Raise(EventTriggerType::Deselect, event);
}

void EventTrigger::OnMove(const Ref<AxisEventData>& event) {
    Raise(EventTriggerType::Move, event);
}

void EventTrigger::OnInitializePotentialDrag(const Ref<PointerEventData>& event) {
    Raise(EventTriggerType::InitializePotentialDrag, event);
}

void EventTrigger::OnBeginDrag(const Ref<PointerEventData>& event) {
    Raise(EventTriggerType::BeginDrag, event);
}

void EventTrigger::OnEndDrag(const Ref<PointerEventData>& event) {
    Raise(EventTriggerType::EndDrag, event);
}

void EventTrigger::OnSubmit(const Ref<BaseEventData>& event) {
    Raise(EventTriggerType::Submit, event);
}

void EventTrigger::OnCancel(const Ref<BaseEventData>& event) {
    Raise(EventTriggerType::Cancel, event);
}

} // namespace Engine
