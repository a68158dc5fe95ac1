/*
 * Edits a text by keyboard and pointer and shows it through a label. Strokes and `SetText` change
 * the editor first; `Commit` then amends the result, stores it as UTF-8 and tells the listeners if
 * it differs. `UpdateLabel` lays out the whole text but hands the label only the viewport's part,
 * so a position in the label is one in the text less the viewport's begin. Focus runs from
 * `ActivateInputField` to `DeactivateInputField`, and `LateUpdate` renews the caret while it
 * lasts.
 */
#include "Engine/UI/TextInput.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Base/Utf.h"
#include "Engine/Input/Clipboard.h"
#include "Engine/Input/Input.h"
#include "Engine/Os/Platform.h"
#include "Engine/Scene/Time.h"
#include "Engine/UI/TextCaret.h"

inline namespace Engine {

namespace {

// The caret is lit for the first half of it, 0.55, and dark for the rest.
constexpr float BlinkPeriod = 1.1f;

TextSettings GetCurrentSettings(const TextGraphic& label) {
    return label.GetSettings(label.GetRectTransform().GetRect().GetSize());
}

} // namespace

DEFINE_TYPE(TextInput) {
    table.Field<&TextInput::text>("text")
        .Field<&TextInput::textComponent>("textComponent")
        .Field<&TextInput::placeholder>("placeholder")
        .Field<&TextInput::contentType>("contentType")
        .Field<&TextInput::lineType>("lineType")
        .Field<&TextInput::characterLimit>("characterLimit")
        .Field<&TextInput::readOnly>("readOnly")
        .Field<&TextInput::selectionColor>("selectionColor")
        .Callbacks<&TextInput::onValueChanged, &TextInput::onSubmit, &TextInput::onEndEdit>();
}

void TextInput::SetText(std::string_view value) {
    // `SetRule` comes here with the field's own text, so that a new rule, such as a lower limit,
    // is applied to what is there already.
    editor.SetText(value, GetRules());
    Commit();
}

void TextInput::SetTextWithoutNotify(std::string_view value) {
    editor.SetText(value, GetRules());
    Adopt();
}

void TextInput::SetTextComponent(Handle<TextGraphic> value) {
    // The caret is a child of the old label. `UpdateCaret` makes another over the new one if the
    // field has the focus.
    RemoveCaret();
    SetRule(textComponent, value);
}

void TextInput::SelectRange(int anchor, int newCaret) {
    editor.Select(anchor, newCaret);
    UpdateLabel();
}

void TextInput::ActivateInputField() {
    if (isFocused || !AcceptsInput()) {
        return;
    }
    // Set before `SelectRange`, because the label follows the caret only in a focused field.
    isFocused = true;
    textAtFocus = text;
    SelectRange(0, editor.GetLength());
    // From inside `OnSelect` this calls `OnSelect` again, which finds the field focused already.
    Select();
    OnFocusTaken();
}

void TextInput::DeactivateInputField() {
    // Cleared before anything is called, so that a second cause, such as `OnDeselect` after a
    // submit, ends here and `onEndEdit` comes once a focus.
    if (!std::exchange(isFocused, false)) {
        return;
    }
    RemoveCaret();
    UpdateLabel();
    onEndEdit->Invoke(text);
    OnFocusLost();
}

void TextInput::OnSelect(const Ref<BaseEventData>& event) {
    Selectable::OnSelect(event);
    ActivateInputField();
}

void TextInput::OnDeselect(const Ref<BaseEventData>& event) {
    Selectable::OnDeselect(event);
    DeactivateInputField();
}

void TextInput::OnSubmit(const Ref<BaseEventData>&) {
    ActivateInputField();
}

void TextInput::OnUpdateSelected(const Ref<BaseEventData>& event) {
    if (!isFocused) {
        return;
    }
    // The arrows and Return are for the text, not for moving the selection about.
    event->Use();
    for (const KeyStroke& stroke : Input::GetKeyStrokes()) {
        // Asked anew for each stroke: Return or Escape may end the focus, and the strokes left in
        // the list are then dropped.
        if (isFocused && AcceptsInput()) {
            HandleStroke(stroke);
            // Committing stroke by stroke also renews the layout, which an Up or Down that follows
            // reads.
            Commit();
        }
    }
}

void TextInput::OnPointerDown(const Ref<PointerEventData>& event) {
    // Before the activation below, so that the press that gives the focus selects the whole text
    // and only a later one places the caret.
    if (isFocused) {
        const bool extend = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
        MoveCaretTo(event->position, *event, extend);
    }
    Selectable::OnPointerDown(event);
    if (event->IsPrimary()) {
        ActivateInputField();
    }
}

void TextInput::OnPointerClick(const Ref<PointerEventData>& event) {
    if (isFocused && event->IsPrimary() && event->clickCount > 1) {
        SelectRange(0, editor.GetLength());
    }
}

void TextInput::OnBeginDrag(const Ref<PointerEventData>& event) {
    // The anchor goes where the press began, not where the pointer has got to since. `OnDrag`
    // extends from there.
    MoveCaretTo(event->pressPosition, *event, false);
}

void TextInput::OnDrag(const Ref<PointerEventData>& event) {
    MoveCaretTo(event->position, *event, true);
}

void TextInput::OnFieldsSet() {
    Selectable::OnFieldsSet();
    // The text that was set goes through the rules like any other, but is not amended or
    // announced.
    editor.SetText(text, GetRules());
    text = Utf::ToUtf8(editor.GetText());
}

void TextInput::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void TextInput::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void TextInput::LateUpdate() {
    if (isFocused && !AcceptsInput()) {
        DeactivateInputField();
    }
    // The label's size, font, colour or scale can change without a call to the field, and the
    // layout must match them.
    if (textComponent && GetCurrentSettings(*textComponent) != labelSettings) {
        UpdateLabel();
    }
    if (textComponent && isFocused) {
        UpdateCaret();
    }
}

EditRules TextInput::GetRules() const {
    return {contentType, characterLimit, lineType != InputLineType::SingleLine, GetValidator()};
}

bool TextInput::IsSecret() const {
    return contentType == InputContentType::Password || contentType == InputContentType::Pin;
}

void TextInput::HandleStroke(const KeyStroke& stroke) {
    using Step = TextEditor::Step;
    const Step step = stroke.control ? Step::Word : Step::Character;
    switch (stroke.key) {
    // A stroke without a key carries typed text.
    case KeyCode::None: return Insert(stroke.text);
    case KeyCode::LeftArrow: return editor.Move(-1, step, stroke.shift);
    case KeyCode::RightArrow: return editor.Move(1, step, stroke.shift);
    case KeyCode::UpArrow: return MoveVertically(-1, stroke.shift);
    case KeyCode::DownArrow: return MoveVertically(1, stroke.shift);
    case KeyCode::Home: return MoveToLineEdge(-1, stroke);
    case KeyCode::End: return MoveToLineEdge(1, stroke);
    case KeyCode::Backspace: return Erase(-1, step);
    case KeyCode::Delete: return Erase(1, step);
    case KeyCode::Return:
    case KeyCode::KeypadEnter:
        return lineType == InputLineType::MultiLineNewline ? Insert("\n") : Submit();
    case KeyCode::Escape: return Cancel();
    default: return HandleShortcut(stroke);
    }
}

void TextInput::HandleShortcut(const KeyStroke& stroke) {
    if (!stroke.control) {
        return;
    }
    const bool copies = stroke.key == KeyCode::C || stroke.key == KeyCode::X;
    // With nothing selected, or in a password or PIN field, C and X match no branch and do
    // nothing.
    if (copies && editor.HasSelection() && !IsSecret()) {
        Clipboard::SetText(editor.GetSelectedText());
        if (stroke.key == KeyCode::X) {
            // In a read-only field `Erase` does nothing, so X only copies.
            Erase(1, TextEditor::Step::Character);
        }
    } else if (stroke.key == KeyCode::V) {
        Insert(Clipboard::GetText());
    } else if (stroke.key == KeyCode::A) {
        editor.SelectAll();
    }
}

/// Past the first or the last line is the start or the end of the text.
void TextInput::MoveVertically(int direction, bool extend) {
    const int line = layout.FindLine(editor.GetCaret()) + direction;
    if (line < 0 || line >= std::ssize(layout.GetLines())) {
        editor.MoveTo(direction < 0 ? 0 : editor.GetLength(), extend);
    } else {
        // The caret keeps its x, not its count of characters, since glyphs differ in width.
        const float x = layout.GetCaret(editor.GetCaret()).x;
        editor.MoveTo(layout.FindCaret({x, layout.GetLines()[line].baseline}), extend);
    }
}

void TextInput::MoveToLineEdge(int direction, const KeyStroke& stroke) {
    if (stroke.control || layout.GetLines().empty()) {
        editor.MoveTo(direction < 0 ? 0 : editor.GetLength(), stroke.shift);
    } else {
        const TextLine& line = layout.GetLines()[layout.FindLine(editor.GetCaret())];
        // An infinite x lies to the right of every glyph, which finds the line's end.
        const Vector2 edge{direction < 0 ? line.left : HUGE_VALF, line.baseline};
        editor.MoveTo(layout.FindCaret(edge), stroke.shift);
    }
}

void TextInput::Insert(std::string_view input) {
    if (!readOnly) {
        editor.Insert(input, GetRules());
    }
}

void TextInput::Erase(int direction, TextEditor::Step step) {
    if (!readOnly) {
        editor.Erase(direction, step);
    }
}

void TextInput::Submit() {
    if (Platform::IsMobile()) {
        OnKeyboardDone();
    }
    // Earlier strokes were committed one by one, so the listeners get the text as it stands.
    onSubmit->Invoke(text);
    DeactivateInputField();
}

void TextInput::Cancel() {
    if (!readOnly) {
        // Listeners hear the return to the old text as a change, if it is one, and `onEndEdit`
        // then carries that text.
        SetText(textAtFocus);
    }
    DeactivateInputField();
}

void TextInput::MoveCaretTo(Vector2 screenPoint, const PointerEventData& event, bool extend) {
    if (!isFocused || !event.IsPrimary() || !textComponent) {
        return;
    }
    const std::optional<Vector2> local =
        textComponent->GetRectTransform().ScreenToLocal(screenPoint, event.GetPressEventCamera());
    if (!local) {
        return;
    }
    // In the layout of the whole text, a point beside the label finds what is scrolled away.
    const Rect shownStart = textComponent->Generate().GetLayout().GetCaret(0);
    // If the first character shown stands at x = 120 in the whole layout and at 20 in the label,
    // 100 is added to the pointer's x. Both are in pixels, so the local point is scaled to them
    // below.
    const Vector2 scroll = layout.GetCaret(viewport.begin).GetMin() - shownStart.GetMin();
    const Vector2 shift = textComponent->IsWrap() ? Vector2{0, scroll.y} : scroll;
    editor.MoveTo(layout.FindCaret(*local * textComponent->GetPixelsPerUnit() + shift), extend);
    UpdateLabel();
}

bool TextInput::Adopt() {
    const bool isNew = Change(text, Utf::ToUtf8(editor.GetText()));
    // Needed even when the text is the same, because the caret, the selection or a rule may have
    // changed.
    UpdateLabel();
    return isNew;
}

void TextInput::Commit() {
    // The amendment is part of the change, so that the listeners hear the text once, as it stays.
    if (const std::string edited = Utf::ToUtf8(editor.GetText()); edited != text) {
        // The amended text passes through the rules again, so the character limit holds for it
        // too.
        if (const std::string amended = Amend(edited); amended != edited) {
            editor.SetText(amended, GetRules());
        }
    }
    // The text is stored before the call, so a listener that sets the same text again causes no
    // further event.
    if (Adopt()) {
        onValueChanged->Invoke(text);
    }
}

void TextInput::UpdateLabel() {
    // Each edit or move starts the blink afresh, so the caret stays lit while the player types.
    blinkStart = Time::GetUnscaledTime();
    if (textComponent) {
        // Typed tags must show as characters, and the label must not cut lines itself, as the
        // viewport decides what is shown.
        textComponent->SetRichText(false);
        textComponent->SetWrap(lineType != InputLineType::SingleLine);
        textComponent->SetOverflow(TextOverflow::Overflow);

        const std::u16string shown =
            IsSecret() ? std::u16string(editor.GetLength(), '*') : editor.GetText();
        // Taken after the setters above, or `LateUpdate` would see a difference and lay everything
        // out again.
        labelSettings = GetCurrentSettings(*textComponent);
        layout.Arrange(StyledText::Parse(Utf::ToUtf8(shown), Markup::None), labelSettings);
        viewport.Follow(isFocused ? editor.GetCaret() : 0, layout, labelSettings);
        textComponent->SetText(
            Utf::ToUtf8(shown.substr(viewport.begin, viewport.end - viewport.begin)));
    }
    if (placeholder) {
        placeholder->SetEnabled(text.empty());
    }
}

void TextInput::UpdateCaret() {
    if (!caret) {
        caret = TextCaret::CreateOver(*textComponent);
    }
    const TextLayout& shown = textComponent->Generate().GetLayout();
    const float unitsPerPixel = 1 / textComponent->GetPixelsPerUnit();
    // With the viewport beginning at 5, a selection from 7 to 9 is 2 to 4 in the label.
    std::vector<Rect> boxes = shown.GetRangeBoxes(editor.GetSelectionBegin() - viewport.begin,
                                                  editor.GetSelectionEnd() - viewport.begin);
    // At 1.5 after the start, `Repeat` gives 0.4, which is below 0.55, so the caret is lit.
    const bool isLit = Repeat(Time::GetUnscaledTime() - blinkStart, BlinkPeriod) < BlinkPeriod / 2;
    if (!editor.HasSelection() && isLit) {
        boxes.push_back(shown.GetCaret(editor.GetCaret() - viewport.begin));
        // One unit wide, rounded up to whole pixels: 1.5 pixels per unit give 2.
        boxes.back().width = std::ceil(textComponent->GetPixelsPerUnit());
    }
    for (Rect& box : boxes) {
        box = Rect::FromPositionSize(box.GetMin() * unitsPerPixel, box.GetSize() * unitsPerPixel);
    }
    caret->SetBoxes(boxes);
    // One colour serves all the boxes, since the caret's own is added only when nothing is
    // selected.
    caret->SetColor(editor.HasSelection() ? selectionColor : textComponent->GetColor());
}

void TextInput::RemoveCaret() {
    if (caret) {
        // Disabling hides it even if the object outlives this call. Clearing the handle lets the
        // next focus make a new one.
        caret->SetEnabled(false);
        Object::Destroy(std::exchange(caret, nullptr)->GetSceneObject());
    }
}

} // namespace Engine
