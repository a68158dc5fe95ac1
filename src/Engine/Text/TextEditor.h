#pragma once

#include "Engine/Base/EnumInfo.h"

#include <functional>
#include <string>
#include <string_view>

inline namespace Engine {

/// What may be typed, and whether it is shown.
enum class InputContentType {
    Standard,
    IntegerNumber,
    DecimalNumber,
    Alphanumeric,
    EmailAddress,
    Password,
    /// Digits, hidden like a password.
    Pin,
};
ENUM_NAMES(InputContentType, Standard, IntegerNumber, DecimalNumber, Alphanumeric, EmailAddress,
           Password, Pin);

/// What an edit has to keep to.
struct EditRules {
    /// Given the text, a position in it and a UTF-16 unit, gives the unit to insert, or 0 for none.
    using Validator = std::function<char16_t(const std::string&, int, char16_t)>;

    InputContentType contentType = InputContentType::Standard;
    /// In UTF-16 units; 0 or less for no limit.
    int characterLimit = 0;
    bool isMultiLine = false;
    /// Takes the place of the content type's own rule.
    Validator validator;
};

/// A text with a caret and a selection. Positions count UTF-16 units; they are always within the
/// text and never between the halves of a surrogate pair.
class TextEditor {
public:
    enum class Step { Character, Word };

    const std::u16string& GetText() const { return text; }
    int GetLength() const { return static_cast<int>(text.size()); }

    /// Keeps to the limit and the line rule, but is not validated: it is not the player's input.
    void SetText(std::string_view value, const EditRules& rules);

    /// The selection runs from the anchor to the caret.
    int GetAnchor() const { return anchor; }
    int GetCaret() const { return caret; }
    int GetSelectionBegin() const { return std::min(anchor, caret); }
    int GetSelectionEnd() const { return std::max(anchor, caret); }
    bool HasSelection() const { return anchor != caret; }
    std::string GetSelectedText() const;

    void Select(int newAnchor, int newCaret);
    void SelectAll() { Select(0, GetLength()); }
    void MoveTo(int position, bool extend) { Select(extend ? anchor : position, position); }

    /// `direction` is -1 or 1.
    void Move(int direction, Step step, bool extend);

    /// Removes the selection, or else one step in `direction`.
    void Erase(int direction, Step step);

    /// Replaces the selection with as much of `input` as the rules accept. When they accept none of
    /// it, nothing changes.
    void Insert(std::string_view input, const EditRules& rules);

private:
    int Snap(int position) const;
    int FindNeighbour(int direction, Step step) const;

    std::u16string text;
    int anchor = 0;
    int caret = 0;
};

} // namespace Engine
