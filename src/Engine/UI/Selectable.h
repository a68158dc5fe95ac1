#pragma once

#include "Engine/Render/Sprite.h"
#include "Engine/UI/Events/EventHandlers.h"
#include "Engine/UI/Graphic.h"

inline namespace Engine {

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
ENUM_NAMES(SelectionState, Normal, Highlighted, Pressed, Selected, Disabled);

/// How a selectable shows its state on its target graphic.
enum class SelectableTransition { None, ColorTint, SpriteSwap };
ENUM_NAMES(SelectableTransition, None, ColorTint, SpriteSwap);

struct StateColors {
    static void Describe(FieldTable<StateColors>& table);

    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f};
    Color pressedColor{0.78f, 0.78f, 0.78f};
    Color selectedColor{0.96f, 0.96f, 0.96f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float fadeDuration = 0.1f;

    Color Get(SelectionState state) const;
};

/// A state without a sprite shows the image's own.
struct StateSprites {
    static void Describe(FieldTable<StateSprites>& table);

    Ref<Sprite> highlightedSprite;
    Ref<Sprite> pressedSprite;
    Ref<Sprite> selectedSprite;
    Ref<Sprite> disabledSprite;

    Ref<Sprite> Get(SelectionState state) const;
};

/// The base of the controls: follows the pointer and the selection through five states, shows them,
/// and passes the selection on to its neighbours.
class Selectable : public UIComponent,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
    DECLARE_TYPE(Selectable, UIComponent)

public:
    /// Its own switch.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);

    /// Whether it is enabled, interactable, and not locked by a canvas group.
    bool AcceptsInput() const;

    /// By default the graphic on its own object.
    Handle<Graphic> GetTargetGraphic() const;
    void SetTargetGraphic(Handle<Graphic> value) { SetLook(targetGraphic, value); }
    SelectableTransition GetTransition() const { return transition; }
    void SetTransition(SelectableTransition value) { SetLook(transition, value); }
    const StateColors& GetColors() const { return colors; }
    void SetColors(StateColors value) { SetLook(colors, value); }
    const StateSprites& GetSprites() const { return sprites; }
    void SetSprites(StateSprites value) { SetLook(sprites, value); }

    SelectionState GetState() const;

    /// Makes its object the event system's selected one.
    void Select();

    void OnPointerEnter(const Ref<PointerEventData>& event) override;
    void OnPointerExit(const Ref<PointerEventData>& event) override;
    void OnPointerDown(const Ref<PointerEventData>& event) override;
    void OnPointerUp(const Ref<PointerEventData>& event) override;
    void OnSelect(const Ref<BaseEventData>& event) override;
    void OnDeselect(const Ref<BaseEventData>& event) override;
    void OnMove(const Ref<AxisEventData>& event) override;

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override { RefreshState(); }
    void OnCanvasGroupChanged() override { RefreshState(); }

protected:
    /// Shows the state: when it changes, and at once when the component is enabled.
    virtual void DoStateTransition(SelectionState state, bool instant);

private:
    template <class T>
    void SetLook(T& field, const T& value) {
        ClearLook();
        field = value;
        ShowState(true);
    }

    void RefreshState();
    void ShowState(bool instant);
    void ClearLook();
    void ApplyLook(Color tint, float seconds, Ref<Sprite> sprite);
    Selectable* FindNeighbour(Vector2 direction) const;

    bool interactable = true;
    Handle<Graphic> targetGraphic;
    SelectableTransition transition = SelectableTransition::ColorTint;
    StateColors colors;
    StateSprites sprites;

    SelectionState shownState = SelectionState::Normal;
    bool isPointerInside = false;
    bool isPointerDown = false;
    bool isSelected = false;
};

} // namespace Engine
