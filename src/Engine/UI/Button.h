#pragma once

#include "Engine/UI/Events/UIEvent.h"
#include "Engine/UI/Selectable.h"

inline namespace Engine {

/// Raises `onClick` for a click of the primary button, and for a submit while it is selected.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
    DECLARE_TYPE(Button, Selectable)

public:
    const Ref<UIEvent<>> onClick = MakeRef<UIEvent<>>();

    void OnPointerClick(const Ref<PointerEventData>& event) override;
    void OnSubmit(const Ref<BaseEventData>& event) override;

private:
    void Press();
};

} // namespace Engine
