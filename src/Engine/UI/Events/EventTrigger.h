/*
 * Lets listeners be attached to an object's UI events by kind, without a handler class of their
 * own. Each EventTriggerType has one handler interface and one override, which goes through Raise
 * to the entries of that kind in `triggers`. A new kind therefore needs an enumerator, its name, a
 * base interface and an override.
 */
#pragma once

#include "Engine/Base/Collections.h"
#include "Engine/UI/Events/EventHandlers.h"
#include "Engine/UI/Events/UIEvent.h"

inline namespace Engine {

/// Scripts pass these as numbers.
enum class EventTriggerType {
    // The numbers follow from the order, from PointerEnter as 0 through PointerClick as 4 to
    // Cancel as 16. An enumerator put in between would shift all those after it, and with them the
    // meaning of the numbers that scripts pass.
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    Drag,
    Drop,
    Scroll,
    UpdateSelected,
    Select,
    Deselect,
    Move,
    InitializePotentialDrag,
    BeginDrag,
    EndDrag,
    Submit,
    Cancel
};
ENUM_NAMES(EventTriggerType, PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, Drag,
           Drop, Scroll, UpdateSelected, Select, Deselect, Move, InitializePotentialDrag, BeginDrag,
           EndDrag, Submit, Cancel);

/// Hands every event that reaches its object to listeners. Being a handler of all kinds, it keeps
/// them all from the objects above.
class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IDragHandler,
                     public IDropHandler,
                     public IScrollHandler,
                     public IUpdateSelectedHandler,
                     public ISelectHandler,
                     public IDeselectHandler,
                     public IMoveHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IEndDragHandler,
                     public ISubmitHandler,
                     public ICancelHandler {
    DECLARE_TYPE(EventTrigger, Component)

public:
    using Event = UIEvent<Ref<BaseEventData>>;

    // Counted, so that Raise can hold on to an entry that a listener removes from the list.
    struct Entry : RefCounted {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        // The reference is fixed for the entry's life, so what GetEvent handed out stays the event
        // that Raise invokes; only the listeners inside it change.
        const Ref<Event> callback = MakeRef<Event>();

        void RemoveAllListeners() { callback->RemoveAllListeners(); }
    };

    /// Every entry of a kind hears it, in this order.
    const Ref<List<Ref<Entry>>> triggers = MakeRef<List<Ref<Entry>>>();

    /// The listeners of the first entry of that kind, which is added if there is none.
    Ref<Event> GetEvent(EventTriggerType type);

    void OnPointerEnter(const Ref<PointerEventData>& event) override;
    void OnPointerExit(const Ref<PointerEventData>& event) override;
    void OnPointerDown(const Ref<PointerEventData>& event) override;
    void OnPointerUp(const Ref<PointerEventData>& event) override;
    void OnPointerClick(const Ref<PointerEventData>& event) override;
    void OnDrag(const Ref<PointerEventData>& event) override;
    void OnDrop(const Ref<PointerEventData>& event) override;
    void OnScroll(const Ref<PointerEventData>& event) override;
    void OnUpdateSelected(const Ref<BaseEventData>& event) override;
    void OnSelect(const Ref<BaseEventData>& event) override;
    void OnDeselect(const Ref<BaseEventData>& event) override;
    void OnMove(const Ref<AxisEventData>& event) override;
    void OnInitializePotentialDrag(const Ref<PointerEventData>& event) override;
    void OnBeginDrag(const Ref<PointerEventData>& event) override;
    void OnEndDrag(const Ref<PointerEventData>& event) override;
    void OnSubmit(const Ref<BaseEventData>& event) override;
    void OnCancel(const Ref<BaseEventData>& event) override;

private:
    // Does nothing when no entry has that kind; unlike GetEvent it adds none. Listeners get the
    // event as BaseEventData, whatever its own type.
    void Raise(EventTriggerType type, const Ref<BaseEventData>& event) const;
};

} // namespace Engine
