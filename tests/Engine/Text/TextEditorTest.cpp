/*
 * Types, selects, moves and erases in a TextEditor and compares what is left of the text. The
 * editing rules go in with each Insert instead of being kept by the editor, so one editor can take
 * differently filtered input in turn. Positions and length limits count UTF-16 units, so an emoji
 * takes two and must be kept or dropped whole.
 */
#include "Engine/Text/TextEditor.h"

#include "Engine/Base/Utf.h"

#include <gtest/gtest.h>

namespace {

using Step = TextEditor::Step;

std::string TextOf(const TextEditor& editor) {
    return Utf::ToUtf8(editor.GetText());
}

TEST(TextEditor, RulesFilterWhatIsTyped) {
    using enum InputContentType;
    const struct {
        EditRules rules;
        const char* typed;
        const char* expected;
    } cases[] = {
        {{Standard}, "a\r\n\tb\x01中", "ab中"},
        {{Standard, 0, true}, "a\r\nb", "a\nb"},
        {{Standard, 3}, "abcd", "abc"},
        {{Standard, 2}, "a😀b", "a"},
        {{IntegerNumber}, "-1-2.5x", "-125"},
        {{DecimalNumber}, "-1.2.5", "-1.25"},
        {{Alphanumeric}, "a 1_é中Z", "a1Z"},
        {{EmailAddress}, "a..b c@@d.e", "a.bc@d.e"},
        {{Pin}, "-1a2", "12"},
    };
    // A length limit ends the input at the first character that does not fit whole. With a limit
    // of 2, "a" leaves one unit, the emoji needs two, and the "b" behind it is not taken either.
    for (const auto& c : cases) {
        TextEditor editor;
        editor.Insert(c.typed, c.rules);
        EXPECT_EQ(TextOf(editor), c.expected) << c.typed;
    }
}

TEST(TextEditor, ValidatorSeesTheTextWithoutTheSelectionAndCanReplaceOrRefuse) {
    std::vector<std::string> seen;
    const EditRules rules{.validator = [&](const std::string& text, int index, char16_t unit) {
        // For "xy" typed over the selected "b", the first call gets "ac" and 1, as the selection
        // is already left out. x turns into X, so the second call gets "aXc" and 2.
        seen.push_back(text + std::to_string(index));
        return Utf::IsLowSurrogate(unit) ? u'\0' : unit == 'x' ? u'X' : unit;
    }};
    TextEditor editor;
    editor.SetText("abc", {});
    editor.Select(1, 2);

    editor.Insert("😀", rules);
    EXPECT_EQ(editor.GetSelectedText(), "b") << "refused input leaves the selection";

    seen.clear();
    editor.Insert("xy", rules);
    EXPECT_EQ(TextOf(editor), "aXyc");
    EXPECT_EQ(seen, (std::vector<std::string>{"ac1", "aXc2"}));
}

TEST(TextEditor, NeverSplitsASurrogatePairNorLeavesTheText) {
    TextEditor editor;
    editor.SetText("a😀b😀", {});
    editor.MoveTo(2, false);
    EXPECT_EQ(editor.GetCaret(), 1);
    editor.Erase(1, Step::Character);
    editor.MoveTo(99, false);
    editor.Erase(1, Step::Character);
    editor.Erase(-1, Step::Character);
    EXPECT_EQ(TextOf(editor), "ab");

    editor.SetText("", {});
    editor.Erase(-1, Step::Word);
    EXPECT_EQ(editor.GetCaret(), 0);
}

TEST(TextEditor, MovesAndErasesByWords) {
    TextEditor editor;
    editor.SetText("one two  three", {});
    editor.Move(1, Step::Word, false);
    editor.Move(1, Step::Word, true);
    EXPECT_EQ(editor.GetSelectedText(), " two");
    // Without extending, a step to the right only collapses the selection to its end, 7. The word
    // erased is then "two" alone, and the three spaces around it remain.
    editor.Move(1, Step::Character, false);
    editor.Erase(-1, Step::Word);
    EXPECT_EQ(TextOf(editor), "one   three");
}

} // namespace
