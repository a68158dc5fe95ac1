/*
 * Delays focus after a press so that a drag can cancel it, and forwards each drag event to the
 * enclosing scroll view as well as the base field. `isOnDrag` links the two paths.
 */
#include "GamePlay/Widgets/SuperInputField.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Events/EventSystem.h"

DEFINE_TYPE(SuperInputField) {
    table.Callbacks<&SuperInputField::m_TabDone, &SuperInputField::m_FocusDone>();
}

void SuperInputField::Awake() {
    InputField::Awake();
    scrollRect = GetComponentInParent<ScrollRect>();
}

void SuperInputField::OnPointerDown(const Ref<PointerEventData>&) {
    // A drag that began after the last delay ran is over by now; it must not swallow this press.
    isOnDrag = false;
    Invoke({this, &SuperInputField::FocusUnlessDragged}, focusDelay);
}

void SuperInputField::FocusUnlessDragged() {
    // A drag begun 0.05 s after the press has set the flag by 0.1 s, so focus is skipped and the
    // flag cleared. One begun at 0.2 s finds the field focused, and `OnBeginDrag` clears the
    // selection instead.
    if (std::exchange(isOnDrag, false)) {
        return;
    }
    InputField::OnPointerDown(MakeRef<PointerEventData>());
}

void SuperInputField::OnBeginDrag(const Ref<PointerEventData>& event) {
    InputField::OnBeginDrag(event);
    isOnDrag = true;
    if (const Handle<EventSystem> system = EventSystem::GetCurrent()) {
        system->SetSelected(nullptr);
    }
    if (scrollRect) {
        scrollRect->OnBeginDrag(event);
    }
}

void SuperInputField::OnDrag(const Ref<PointerEventData>& event) {
    InputField::OnDrag(event);
    if (scrollRect) {
        scrollRect->OnDrag(event);
    }
}

void SuperInputField::OnEndDrag(const Ref<PointerEventData>& event) {
    InputField::OnEndDrag(event);
    if (scrollRect) {
        scrollRect->OnEndDrag(event);
    }
}

void SuperInputField::OnKeyboardDone() {
    if (AcceptsInput()) {
        m_TabDone->Invoke();
    }
}
