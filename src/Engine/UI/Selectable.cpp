/*
 * Derives one state for a control from its switch, its canvas groups, the pointer and the
 * selection, and shows it as a tint or a sprite on the target graphic. Event handlers only set
 * flags and call RefreshState, which compares GetState with the state last shown and starts a
 * transition if they differ. Selection itself belongs to the event system: Select and
 * OnPointerDown ask for it, and isSelected follows through OnSelect and OnDeselect. Moves search
 * the root canvas for the best neighbour.
 */
#include "Engine/UI/Selectable.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Events/EventSystem.h"
#include "Engine/UI/Image.h"

inline namespace Engine {

namespace {

Vector3 GetWorldCenter(const Selectable& selectable) {
    const RectTransform& rect = selectable.GetRectTransform();
    return rect.TransformPoint(Vector3::FromXY(rect.GetRect().GetCenter()));
}

} // namespace

void StateColors::Describe(FieldTable<StateColors>& table) {
    table.Field<&StateColors::normalColor>("normalColor")
        .Field<&StateColors::highlightedColor>("highlightedColor")
        .Field<&StateColors::pressedColor>("pressedColor")
        .Field<&StateColors::selectedColor>("selectedColor")
        .Field<&StateColors::disabledColor>("disabledColor")
        .Field<&StateColors::fadeDuration>("fadeDuration");
}

Color StateColors::Get(SelectionState state) const {
    switch (state) {
    case SelectionState::Highlighted: return highlightedColor;
    case SelectionState::Pressed: return pressedColor;
    case SelectionState::Selected: return selectedColor;
    case SelectionState::Disabled: return disabledColor;
    default: return normalColor;
    }
}

void StateSprites::Describe(FieldTable<StateSprites>& table) {
    table.Field<&StateSprites::highlightedSprite>("highlightedSprite")
        .Field<&StateSprites::pressedSprite>("pressedSprite")
        .Field<&StateSprites::selectedSprite>("selectedSprite")
        .Field<&StateSprites::disabledSprite>("disabledSprite");
}

Ref<Sprite> StateSprites::Get(SelectionState state) const {
    switch (state) {
    case SelectionState::Highlighted: return highlightedSprite;
    case SelectionState::Pressed: return pressedSprite;
    case SelectionState::Selected: return selectedSprite;
    case SelectionState::Disabled: return disabledSprite;
    // Without an override the image shows its own sprite.
    default: return nullptr;
    }
}

DEFINE_TYPE(Selectable) {
    table.Field<&Selectable::interactable>("interactable")
        .Field<&Selectable::targetGraphic>("targetGraphic")
        .Field<&Selectable::transition>("transition")
        .Field<&Selectable::colors>("colors")
        .Field<&Selectable::sprites>("sprites");
}

void Selectable::SetInteractable(bool value) {
    if (!Change(interactable, value)) {
        return;
    }
    const Handle<EventSystem> system = EventSystem::GetCurrent();
    // A control that is switched off must not go on holding the selection.
    if (!interactable && system && system->GetSelected() == &GetSceneObject()) {
        system->SetSelected(nullptr);
    }
    RefreshState();
}

bool Selectable::AcceptsInput() const {
    return IsActiveAndEnabled() && GetState() != SelectionState::Disabled;
}

Handle<Graphic> Selectable::GetTargetGraphic() const {
    return targetGraphic ? targetGraphic : GetComponent<Graphic>();
}

// The order of the tests is the precedence: disabled, pressed, selected, highlighted. A selected
// control therefore does not show that the pointer is over it, and a pressed one stays pressed
// when the pointer leaves.
SelectionState Selectable::GetState() const {
    if (!interactable || !CanvasGroup::AllowsInteraction(GetSceneObject())) {
        return SelectionState::Disabled;
    }
    if (isPointerDown) {
        return SelectionState::Pressed;
    }
    if (isSelected) {
        return SelectionState::Selected;
    }
    return isPointerInside ? SelectionState::Highlighted : SelectionState::Normal;
}

void Selectable::Select() {
    if (const Handle<EventSystem> system = EventSystem::GetCurrent()) {
        system->SetSelected(GetSceneObject());
    }
}

void Selectable::OnPointerEnter(const Ref<PointerEventData>& /*event*/) {
    isPointerInside = true;
    RefreshState();
}

void Selectable::OnPointerExit(const Ref<PointerEventData>& /*event*/) {
    isPointerInside = false;
    RefreshState();
}

void Selectable::OnPointerDown(const Ref<PointerEventData>& event) {
    if (!event->IsPrimary()) {
        return;
    }
    // Set before the selection changes, so that a refresh from OnSelect already finds the pressed
    // state and does not flash the selected one.
    isPointerDown = true;
    if (const Handle<EventSystem> system = EventSystem::GetCurrent(); system && AcceptsInput()) {
        system->SetSelected(GetSceneObject(), event);
    }
    RefreshState();
}

void Selectable::OnPointerUp(const Ref<PointerEventData>& event) {
    if (event->IsPrimary()) {
        isPointerDown = false;
        RefreshState();
    }
}

void Selectable::OnSelect(const Ref<BaseEventData>& /*event*/) {
    isSelected = true;
    RefreshState();
}

void Selectable::OnDeselect(const Ref<BaseEventData>& /*event*/) {
    isSelected = false;
    RefreshState();
}

void Selectable::OnMove(const Ref<AxisEventData>& event) {
    // Without a neighbour that way the selection stays where it is.
    if (Selectable* const neighbour = FindNeighbour(event->GetStep())) {
        neighbour->Select();
    }
}

void Selectable::OnEnable() {
    const Handle<EventSystem> system = EventSystem::GetCurrent();
    // OnDisable cleared the flag, and the object may be the selected one by now or still.
    isSelected = system && system->GetSelected() == &GetSceneObject();
    // Not RefreshState: the look was cleared on disabling and has to be applied again even if the
    // state equals the one last shown.
    ShowState(true);
}

void Selectable::OnDisable() {
    isPointerInside = isPointerDown = isSelected = false;
    // Goes past ShowState, which does nothing on a disabled component.
    ClearLook();
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    // Both looks are handed over, and ApplyLook uses the one that fits the transition.
    ApplyLook(colors.Get(state), instant ? 0 : colors.fadeDuration, sprites.Get(state));
}

void Selectable::RefreshState() {
    if (GetState() != shownState) {
        ShowState(false);
    }
}

void Selectable::ShowState(bool instant) {
    if (IsActiveAndEnabled()) {
        shownState = GetState();
        DoStateTransition(shownState, instant);
    }
}

// SetLook calls this before it changes a field, while the old graphic and transition are still
// known. Otherwise a replaced graphic would keep its tint or sprite.
void Selectable::ClearLook() {
    ApplyLook(Color::White(), 0, nullptr);
}

void Selectable::ApplyLook(Color tint, float seconds, Ref<Sprite> sprite) {
    const Handle<Graphic> graphic = GetTargetGraphic();
    if (graphic && transition == SelectableTransition::ColorTint) {
        graphic->FadeTint(tint, seconds);
    } else if (const auto image = graphic.As<Image>();
               image && transition == SelectableTransition::SpriteSwap) {
        image->SetOverrideSprite(std::move(sprite));
    }
}

Selectable* Selectable::FindNeighbour(Vector2 direction) const {
    const Handle<Canvas> canvas = GetComponentInParent<Canvas>();
    if (!canvas) {
        return nullptr;
    }
    const Vector3 origin = GetWorldCenter(*this);
    // The step is turned with the control, so on a rotated one "right" means its own right.
    const Vector3 ahead = GetTransform().TransformDirection(Vector3::FromXY(direction));
    Selectable* best = nullptr;
    float bestScore = 0;
    for (const auto& other : canvas->GetRootCanvas().GetComponentsInChildren<Selectable>()) {
        if (other != this && other->AcceptsInput()) {
            // The cosine over the distance: near and straight ahead wins.
            const Vector3 offset = GetWorldCenter(*other) - origin;
            // For a step to the right, an offset of (80, 0) scores 80 / 6400 = 0.0125 and beats
            // (50, 50) with 50 / 5000 = 0.01, though that one is nearer.
            const float score = Vector3::Dot(offset, ahead) / offset.SqrMagnitude();
            // Starting from 0 leaves out what lies behind or exactly sideways. A control at the
            // same centre gives 0 / 0, which fails the comparison too.
            if (score > bestScore) {
                best = other.Get();
                bestScore = score;
            }
        }
    }
    return best;
}

} // namespace Engine
