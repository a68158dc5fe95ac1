#pragma once

#include "Engine/Text/TextEditor.h"
#include "Engine/Text/TextViewport.h"
#include "Engine/UI/Events/UIEvent.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/TextGraphic.h"

inline namespace Engine {

struct KeyStroke;
class TextCaret;

enum class InputLineType {
    SingleLine,
    /// Wraps, but Return submits.
    MultiLineSubmit,
    MultiLineNewline,
};
ENUM_NAMES(InputLineType, SingleLine, MultiLineSubmit, MultiLineNewline);

/// What `InputField` and `SdfInputField` share: a text that the player edits, shown through a label
/// that it takes over. It tells its listeners at once, and only of a change.
class TextInput : public Selectable,
                  public IUpdateSelectedHandler,
                  public IPointerClickHandler,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IEndDragHandler,
                  public ISubmitHandler {
    DECLARE_TYPE(TextInput, Selectable)

public:
    const Ref<UIEvent<std::string>> onValueChanged = MakeRef<UIEvent<std::string>>();
    /// Return was pressed. Comes before `onEndEdit`.
    const Ref<UIEvent<std::string>> onSubmit = MakeRef<UIEvent<std::string>>();
    /// The focus has gone, for whatever reason.
    const Ref<UIEvent<std::string>> onEndEdit = MakeRef<UIEvent<std::string>>();

    /// Its text can still be selected and copied.
    bool readOnly = false;
    Color selectionColor{0.3f, 0.55f, 1, 0.45f};

    const std::string& GetText() const { return text; }
    void SetText(std::string_view value);
    void SetTextWithoutNotify(std::string_view value);

    Handle<TextGraphic> GetTextComponent() const { return textComponent; }
    void SetTextComponent(Handle<TextGraphic> value);
    /// Shown while the text is empty.
    Handle<Graphic> GetPlaceholder() const { return placeholder; }
    void SetPlaceholder(Handle<Graphic> value) { SetRule(placeholder, value); }

    InputContentType GetContentType() const { return contentType; }
    void SetContentType(InputContentType value) { SetRule(contentType, value); }
    InputLineType GetLineType() const { return lineType; }
    void SetLineType(InputLineType value) { SetRule(lineType, value); }
    /// In UTF-16 units; 0 for none. A longer text is cut.
    int GetCharacterLimit() const { return characterLimit; }
    void SetCharacterLimit(int value) { SetRule(characterLimit, value); }

    /// In UTF-16 units. The selection runs from the anchor to the caret.
    int GetCaretPosition() const { return editor.GetCaret(); }
    void SetCaretPosition(int position) { SelectRange(position, position); }
    int GetAnchorPosition() const { return editor.GetAnchor(); }
    void SelectRange(int anchor, int caret);

    /// Whether typing goes to it.
    bool IsFocused() const { return isFocused; }
    /// Takes the focus and selects the whole text, unless it does not accept input.
    void ActivateInputField();
    void DeactivateInputField();

    void OnSelect(const Ref<BaseEventData>& event) override;
    void OnDeselect(const Ref<BaseEventData>& event) override;
    void OnSubmit(const Ref<BaseEventData>& event) override;
    void OnUpdateSelected(const Ref<BaseEventData>& event) override;
    void OnPointerDown(const Ref<PointerEventData>& event) override;
    void OnPointerClick(const Ref<PointerEventData>& event) override;
    void OnBeginDrag(const Ref<PointerEventData>& event) override;
    void OnDrag(const Ref<PointerEventData>& event) override;
    /// A drag on the field is its own to the end, and does not reach what lies around it.
    void OnEndDrag(const Ref<PointerEventData>&) override {}

    void OnFieldsSet() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

protected:
    TextInput() = default;

    /// Empty to go by the content type.
    virtual EditRules::Validator GetValidator() const = 0;

    /// On a phone: the keyboard's "done" key was pressed. The field still has the focus.
    virtual void OnKeyboardDone() {}
    /// Once a focus, whatever gave it: a press, Return, a selection by the event system or a
    /// script's call. The field is selected by then.
    virtual void OnFocusTaken() {}
    /// After `onEndEdit`.
    virtual void OnFocusLost() {}
    /// What the field makes of a change of its text, before it takes and announces it.
    virtual std::string Amend(std::string text) const { return text; }

private:
    template <class T>
    void SetRule(T& field, const T& value) {
        field = value;
        SetText(text);
    }

    EditRules GetRules() const;
    bool IsSecret() const;

    void HandleStroke(const KeyStroke& stroke);
    void HandleShortcut(const KeyStroke& stroke);
    void MoveVertically(int direction, bool extend);
    void MoveToLineEdge(int direction, const KeyStroke& stroke);
    void Insert(std::string_view input);
    void Erase(int direction, TextEditor::Step step);
    void Submit();
    void Cancel();
    void MoveCaretTo(Vector2 screenPoint, const PointerEventData& event, bool extend);

    /// Takes over the editor's text and shows it. Returns whether it is new.
    bool Adopt();
    void Commit();
    void UpdateLabel();
    void UpdateCaret();
    void RemoveCaret();

    std::string text;
    Handle<TextGraphic> textComponent;
    Handle<Graphic> placeholder;
    InputContentType contentType = InputContentType::Standard;
    InputLineType lineType = InputLineType::SingleLine;
    int characterLimit = 0;

    TextEditor editor;
    /// Of the whole text, of which the label shows the viewport, and what it was made with.
    TextLayout layout;
    TextSettings labelSettings;
    TextViewport viewport;
    bool isFocused = false;
    /// What Escape brings back.
    std::string textAtFocus;
    Handle<TextCaret> caret;
    float blinkStart = 0;
};

} // namespace Engine
