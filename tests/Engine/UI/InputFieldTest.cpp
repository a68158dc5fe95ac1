/*
 * Types, clicks and drags in an input field and compares its text, the part of it that the label
 * shows, and the callbacks. The fixture puts a placeholder and a label under the field and appends
 * what the callbacks report to one string, so their order is checked along with their values. The
 * helpers post input and run a frame, after which the result can be read. At font size 20 a CJK
 * character is 20 wide, which turns pointer positions into caret positions.
 */
#include "Engine/UI/InputField.h"

#include "Engine/Input/Clipboard.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/UI/Text.h"
#include "Support/Canvases.h"
#include "Support/Frames.h"
#include "Support/Pictures.h"

namespace {

using namespace Testing;
using enum KeyCode;

/// Has room for five CJK characters on each of two lines.
class InputFieldTest : public testing::Test {
protected:
    InputFieldTest() {
        label->SetFontSize(20);
        field->SetTextComponent(label);
        field->SetPlaceholder(placeholder);
        field->onValueChanged->AddListener(
            [this](auto text) { events += "changed " + text + ";"; });
        field->onSubmit->AddListener([this](auto text) { events += "submit " + text + ";"; });
        field->onEndEdit->AddListener([this](auto text) { events += "end " + text + ";"; });
        RunFrames();
    }

    // The body runs while events still exists. The listeners write to it through this, so the
    // field must not outlive the fixture.
    ~InputFieldTest() override { Object::DestroyImmediate(field); }

    static void Write(std::string text) {
        Input::Post(TextEvent{std::move(text)});
        RunFrames();
    }

    // The modifier is posted before the key and in the same frame, so the key already finds it
    // held. Press and release take a frame each.
    static void Press(KeyCode key, KeyCode modifier = None) {
        for (const bool isDown : {true, false}) {
            if (modifier != None) {
                Input::Post(KeyEvent{modifier, isDown});
            }
            Input::Post(KeyEvent{key, isDown});
            RunFrames();
        }
    }

    // The order of declaration matters: the other two are created as children of the field.
    Handle<InputField> field = AddWidget<InputField>(*AddCanvas(), {0, 0, 100, 50});
    Handle<Text> placeholder = AddWidget<Text>(*field, {0, 0, 100, 50});
    Handle<Text> label = AddWidget<Text>(*field, {0, 0, 100, 50});
    std::string events;
};

TEST_F(InputFieldTest, TakesTypingOnlyWhileItHasTheFocus) {
    Write("lost");
    Click({50, 25});
    EXPECT_TRUE(placeholder->IsEnabled());
    Write("<b>");
    Press(LeftArrow);
    Press(Backspace);
    EXPECT_FALSE(placeholder->IsEnabled());
    Press(Return);
    Write("lost");
    // The text typed without the focus leaves no trace. Markup counts as plain characters: with
    // the caret moved left past ">", Backspace removes the "b".
    EXPECT_EQ(events, "changed <b>;changed <>;submit <>;end <>;");

    events.clear();
    // Return opens the field again without a submit. The x replaces the whole old text, and Escape
    // brings that text back as a change before the end. Clicking elsewhere ends the editing
    // without a change.
    Press(Return);
    Write("x");
    Press(Escape);
    Click({50, 25});
    Click({300, 300});
    EXPECT_EQ(events, "changed x;changed <>;end <>;end <>;");
    EXPECT_TRUE(label->GetSceneObject().GetChildren().empty()) << "the caret goes with the focus";
}

TEST_F(InputFieldTest, ScrollsToKeepTheCaretInSight) {
    field->ActivateInputField();
    Write("一二三四五六七");
    EXPECT_EQ(label->GetText(), "三四五六七");
    // The label starts at the third character, and x = 22 is nearest to the edge after its first
    // one, so the caret is at 2 + 1 = 3.
    Click({22, 40});
    EXPECT_EQ(field->GetCaretPosition(), 3);
    Press(Home);
    EXPECT_EQ(label->GetText(), "一二三四五");

    field->SetLineType(InputLineType::MultiLineNewline);
    Press(End, LeftControl);
    Press(Return);
    Write("八");
    // The text now takes three lines, of which two fit, so the first is scrolled out.
    EXPECT_EQ(label->GetText(), "六七\n八");
    RunSeconds(1);
    // The upper visible line starts at index 5 and x = 39 is nearest to the edge after two
    // characters, giving 7. Up keeps that column, giving 2 on the first line.
    Click({39, 40});
    EXPECT_EQ(field->GetCaretPosition(), 7);
    Press(UpArrow);
    EXPECT_EQ(field->GetCaretPosition(), 2);
    EXPECT_EQ(label->GetText(), "一二三四五六七\n");
}

TEST_F(InputFieldTest, DraggingSelectsForTheClipboardButSecretsStay) {
    OpenScreen(128, 64);
    field->SetText("一二三四");
    // The ends snap to the nearest edges, 20 and 60, which selects the second and third
    // characters. The pixels at 22 and 62 lie just inside and just outside.
    PressMouse({21, 40});
    MoveMouse({59, 40});
    ReleaseMouse();
    const Bitmap picture = DrawFrame();
    EXPECT_TRUE(PixelIs(picture, 22, 48, (field->selectionColor * 0.45f).WithAlpha(1)));
    EXPECT_TRUE(PixelIs(picture, 62, 48, Color::Black()));

    Press(X, LeftControl);
    Press(End);
    Press(V, LeftControl);
    EXPECT_EQ(field->GetText(), "一四二三");

    field->SetContentType(InputContentType::Password);
    Press(A, LeftControl);
    // A copy would have put all four characters on the clipboard; the two cut earlier must still
    // be there.
    Press(C, LeftControl);
    EXPECT_EQ(label->GetText(), "****");
    EXPECT_EQ(Clipboard::GetText(), "二三");

    field->readOnly = true;
    Write("x");
    Press(Delete);
    EXPECT_EQ(field->GetText(), "一四二三");
}

TEST_F(InputFieldTest, CallbacksMayRewriteOrDestroyIt) {
    // For "*" the listener sets the text that it was given, which must not announce another
    // change, or the two would call each other without end. The caret, at 3 after typing, has to
    // come back to the new length of 1.
    field->onValueChanged->AddListener(
        [this](const std::string& text) { field->SetText(text == "bad" ? "*" : text); });
    field->ActivateInputField();
    Write("bad");
    EXPECT_EQ(label->GetText(), "*");
    EXPECT_EQ(field->GetCaretPosition(), 1);

    // Destroys the field, and with it the owner of this callback, at the first character. More
    // characters are waiting in the same frame, so the handle is checked in case of another call.
    field->onValidateInput = [this](const std::string&, int, char16_t unit) {
        if (field) {
            Object::DestroyImmediate(field->GetSceneObject());
        }
        return unit;
    };
    Input::Post(TextEvent{"ab"});
    Write("c");
    EXPECT_FALSE(field);
}

TEST_F(InputFieldTest, ACopyEditsTheCopiedTextThroughItsOwnLabel) {
    field->SetText("ab");
    // The copy must point to the label copied with it. Its limit then cuts "ab" to "a" there and
    // leaves the original label alone.
    const auto copy = Instantiate(field->GetSceneObject())->GetComponent<InputField>();
    copy->SetCharacterLimit(1);
    EXPECT_EQ(copy->GetTextComponent()->GetText(), "a");
    EXPECT_EQ(label->GetText(), "ab");
}

} // namespace
