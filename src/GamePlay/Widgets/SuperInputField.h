#pragma once

#include "Engine/UI/InputField.h"
#include "Engine/UI/ScrollRect.h"

/// An input field inside a scroll view: a drag on it scrolls the view, and a press focuses the
/// field only when no drag began within the 0.1 s after it. Owned by its scene object; main thread.
class SuperInputField final : public InputField {
    DECLARE_TYPE(SuperInputField, InputField)

public:
    using TabDoneEvent = UIEvent<>;
    using FocusEvent = UIEvent<>;

    /// The phone keyboard's "done" key, while the field still takes input.
    const Ref<TabDoneEvent>& GetOnTabDone() const { return m_TabDone; }
    void SetOnTabDone(Ref<TabDoneEvent> value) { m_TabDone = std::move(value); }
    const Ref<FocusEvent>& GetOnFocusDone() const { return m_FocusDone; }
    void SetOnFocusDone(Ref<FocusEvent> value) { m_FocusDone = std::move(value); }

    /// The nearest on the object or above it, found when the field wakes.
    Handle<ScrollRect> scrollRect;
    /// A drag began since the last press.
    bool isOnDrag = false;

    void Awake() override;
    void OnPointerDown(const Ref<PointerEventData>& event) override;
    void OnBeginDrag(const Ref<PointerEventData>& event) override;
    void OnDrag(const Ref<PointerEventData>& event) override;
    void OnEndDrag(const Ref<PointerEventData>& event) override;

protected:
    void OnKeyboardDone() override;
    void OnFocusTaken() override { m_FocusDone->Invoke(); }

private:
    static constexpr float focusDelay = 0.1f;

    void FocusUnlessDragged();

    Ref<TabDoneEvent> m_TabDone = MakeRef<TabDoneEvent>();
    Ref<FocusEvent> m_FocusDone = MakeRef<FocusEvent>();
};
