/*
 * Edits a UTF-16 text with a caret and a selection. Each change of caret or anchor ends in Select,
 * which snaps both, so code that changes the text has to call it or MoveTo afterwards. Moving
 * finds a neighbouring position first, and erasing without a selection extends one by a step and
 * removes that. Typed input passes the limit, the control character rule and then the validator or
 * content type, one code point at a time.
 */
#include "Engine/Text/TextEditor.h"

#include "Engine/Base/Utf.h"
#include "Engine/Math/Scalar.h"

inline namespace Engine {

namespace {

bool IsDigit(char16_t c) {
    return c >= '0' && c <= '9';
}

bool IsAlphanumeric(char16_t c) {
    return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsBlank(char16_t c) {
    return c == ' ' || c == '\n' || c == '\t';
}

/// A place to insert at, as the text on either side of it.
struct Gap {
    // Grows with each accepted character, so that the next one is judged against the text as it
    // will be.
    std::u16string before;
    std::u16string after;

    bool Has(char16_t c) const {
        return before.find(c) != before.npos || after.find(c) != after.npos;
    }
};

bool FitsNumber(const Gap& gap, char16_t c, bool allowsPoint) {
    // Nothing may go in front of a minus sign, or it would no longer be the first character.
    if (gap.after.starts_with('-')) {
        return false;
    }
    return IsDigit(c) || (c == '-' && gap.before.empty()) ||
           (c == '.' && allowsPoint && !gap.Has('.'));
}

bool FitsEmailAddress(const Gap& gap, char16_t c) {
    constexpr std::u16string_view symbols = u"!#$%&'*+-/=?^_`{|}~";
    // Allows one "@" in all and no two points in a row, whichever side of the gap the other one is
    // on.
    return IsAlphanumeric(c) || symbols.find(c) != symbols.npos || (c == '@' && !gap.Has('@')) ||
           (c == '.' && !gap.before.ends_with('.') && !gap.after.starts_with('.'));
}

bool FitsContent(InputContentType type, const Gap& gap, char16_t c) {
    switch (type) {
    case InputContentType::IntegerNumber: return FitsNumber(gap, c, false);
    case InputContentType::DecimalNumber: return FitsNumber(gap, c, true);
    case InputContentType::Alphanumeric: return IsAlphanumeric(c);
    case InputContentType::EmailAddress: return FitsEmailAddress(gap, c);
    case InputContentType::Pin: return IsDigit(c);
    default: return true;
    }
}

bool IsAllowed(char32_t codePoint, const EditRules& rules) {
    const bool isControl = codePoint < ' ' || codePoint == 0x7F;
    return !isControl || (rules.isMultiLine && (codePoint == '\n' || codePoint == '\t'));
}

bool IsOverLimit(std::size_t length, const EditRules& rules) {
    // The sign is tested first, because a negative limit would turn into a huge number in the
    // cast.
    return rules.characterLimit > 0 && length > static_cast<std::size_t>(rules.characterLimit);
}

/// The units to insert for a code point; none if any of them is refused.
std::u16string Validate(std::u16string units, const Gap& gap, const EditRules& rules) {
    // Both halves of a surrogate pair are asked about with the same gap. Refusing either drops
    // both, so a refusal never leaves half a pair.
    for (char16_t& unit : units) {
        if (rules.validator) {
            unit = rules.validator(Utf::ToUtf8(gap.before + gap.after),
                                   static_cast<int>(gap.before.size()), unit);
        } else if (!FitsContent(rules.contentType, gap, unit)) {
            unit = 0;
        }
        if (unit == 0) {
            return {};
        }
    }
    return units;
}

} // namespace

void TextEditor::SetText(std::string_view value, const EditRules& rules) {
    text.clear();
    while (!value.empty()) {
        const char32_t codePoint = Utf::Take(value);
        if (!IsAllowed(codePoint, rules)) {
            continue;
        }
        // Counts a pair as two units and stops before it: with a limit of 3, "ab" and an emoji
        // would make 4, so "ab" is the result.
        if (IsOverLimit(text.size() + (codePoint > 0xFFFF ? 2 : 1), rules)) {
            break;
        }
        Utf::Append(text, codePoint);
    }
    // The old positions may lie past the end of the new text or inside a pair, so they are snapped
    // again.
    Select(anchor, caret);
}

std::string TextEditor::GetSelectedText() const {
    return Utf::ToUtf8(text.substr(GetSelectionBegin(), GetSelectionEnd() - GetSelectionBegin()));
}

void TextEditor::Select(int newAnchor, int newCaret) {
    anchor = Snap(newAnchor);
    caret = Snap(newCaret);
}

void TextEditor::Move(int direction, Step step, bool extend) {
    // A plain move only collapses the selection, without a further step: from 2 to 5, left gives 2
    // and right gives 5.
    if (HasSelection() && !extend) {
        MoveTo(direction < 0 ? GetSelectionBegin() : GetSelectionEnd(), false);
    } else {
        MoveTo(FindNeighbour(direction, step), extend);
    }
}

void TextEditor::Erase(int direction, Step step) {
    // At either end of the text the step selects nothing, and the erase below then removes
    // nothing.
    if (!HasSelection()) {
        Move(direction, step, true);
    }
    const int begin = GetSelectionBegin();
    text.erase(begin, GetSelectionEnd() - begin);
    MoveTo(begin, false);
}

void TextEditor::Insert(std::string_view input, const EditRules& rules) {
    // Works on copies, because the validator may be a script that edits this very text.
    Gap gap{text.substr(0, GetSelectionBegin()), text.substr(GetSelectionEnd())};
    const std::size_t start = gap.before.size();
    while (!input.empty()) {
        const char32_t codePoint = Utf::Take(input);
        std::u16string units;
        Utf::Append(units, codePoint);
        // The selected text is already left out of the gap, so replacing it frees its room under
        // the limit.
        if (IsOverLimit(gap.before.size() + units.size() + gap.after.size(), rules)) {
            break;
        }
        if (IsAllowed(codePoint, rules)) {
            gap.before += Validate(std::move(units), gap, rules);
        }
    }
    // Without an accepted character neither the text nor the selection is touched, so refused
    // input does not delete what was selected.
    if (gap.before.size() > start) {
        text = gap.before + gap.after;
        MoveTo(static_cast<int>(gap.before.size()), false);
    }
}

int TextEditor::Snap(int position) const {
    position = Clamp(position, 0, GetLength());
    // At the very end this reads the string's terminating zero, which is no surrogate.
    return position > 0 && Utf::IsLowSurrogate(text[position]) ? position - 1 : position;
}

int TextEditor::FindNeighbour(int direction, Step step) const {
    int position = caret;
    const auto next = [&]() -> char16_t {
        // Looks at the unit that the next step would cross. The 0 given beyond either end also
        // stops the loops below.
        const int index = direction < 0 ? position - 1 : position;
        return index >= 0 && index < GetLength() ? text[index] : 0;
    };
    if (step == Step::Character) {
        // The result may lie one past either end; Select clamps it.
        const bool isPair = Utf::IsHighSurrogate(next()) || Utf::IsLowSurrogate(next());
        return position + direction * (isPair ? 2 : 1);
    }
    // Blanks go first, then the word. In "one two", a step right from 3 gives 7, and a step left
    // from 7 gives 4.
    for (const bool skipsBlanks : {true, false}) {
        while (next() != 0 && IsBlank(next()) == skipsBlanks) {
            position += direction;
        }
    }
    return position;
}

} // namespace Engine
