/*
 * Turns primary pointer clicks and submit events into onClick, both through Press, which drops
 * them while the button accepts no input.
 */
#include "Engine/UI/Button.h"

#include "Engine/Base/FieldTable.h"

inline namespace Engine {

DEFINE_TYPE(Button) {
    table.Callbacks<&Button::onClick>();
}

void Button::OnPointerClick(const Ref<PointerEventData>& event) {
    if (event->IsPrimary()) {
        Press();
    }
}

void Button::OnSubmit(const Ref<BaseEventData>& /*event*/) {
    Press();
}

void Button::Press() {
    if (AcceptsInput()) {
        onClick->Invoke();
    }
}

} // namespace Engine
