/*
 * Reads a marked-up string into one entry for each UTF-16 unit, so that the entries and the string
 * share their indices. The parser takes either a whole tag or one code point from the front of the
 * text until nothing is left. Open tags change only its depths and stacks, and each new character
 * copies the style that these give at that moment. A tag that is refused changes nothing, and its
 * "<" then goes in as an ordinary character.
 */
#include "Engine/Text/StyledText.h"

#include "Engine/Base/Strings.h"
#include "Engine/Base/Utf.h"
#include "Engine/Text/HtmlColor.h"

inline namespace Engine {

namespace {

using Kind = StyledCharacter::Kind;

Kind Classify(char32_t c) {
    if (c == '\n') {
        return Kind::LineBreak;
    }
    // Has to come before the control test, which would otherwise hide a tab. A carriage return is
    // not listed, so it ends up hidden.
    if (c == ' ' || c == '\t' || c == U'\u200B' || c == U'\u3000') {
        return Kind::Space;
    }
    const bool isControl = c < 0x20 || (c >= 0x7F && c < 0xA0);
    const bool isFormatting = (c >= 0x200C && c <= 0x200F) || (c >= 0xFE00 && c <= 0xFE0F);
    return isControl || isFormatting || c == 0xFEFF ? Kind::Hidden : Kind::Glyph;
}

std::string_view Unquote(std::string_view value) {
    // The length test keeps a lone quote mark from counting as both the opening and the closing
    // one.
    const bool isQuoted = value.size() >= 2 && value.front() == value.back() &&
                          (value.front() == '"' || value.front() == '\'');
    return isQuoted ? value.substr(1, value.size() - 2) : value;
}

std::optional<float> ParsePositive(std::string_view text) {
    const std::optional<float> number = Strings::ParseFloat(text);
    // Zero and negative numbers count as missing, so that the callers fall back to the size or
    // aspect already in force.
    return number && *number > 0 ? number : std::nullopt;
}

std::optional<float> FindNumber(std::string_view attributes, std::string_view prefix) {
    // The callers' prefixes start with a space, so that " size=" matches a whole attribute name
    // and not the tail of a longer one.
    const std::size_t start = attributes.find(prefix);
    if (start == attributes.npos) {
        return std::nullopt;
    }
    attributes.remove_prefix(start + prefix.size());
    return ParsePositive(Unquote(attributes.substr(0, attributes.find_first_of(" /"))));
}

template <class T>
bool Pop(std::vector<T>& stack) {
    if (stack.empty()) {
        return false;
    }
    stack.pop_back();
    return true;
}

class Parser {
public:
    explicit Parser(Markup markup) : markup(markup) {}

    StyledText Parse(std::string_view text) {
        // UTF-8 takes at least as many bytes as UTF-16 takes units, so the byte count is room
        // enough.
        result.characters.reserve(text.size());
        while (!text.empty()) {
            if (!TakeTag(text)) {
                AddCharacter(Utf::Take(text));
            }
        }
        // A link still open here ends with the text. Open styles need no such step, because each
        // character already holds its own.
        CloseLink();
        return std::move(result);
    }

private:
    int GetLength() const { return static_cast<int>(result.characters.size()); }

    void AddCharacter(char32_t codePoint) {
        result.characters.push_back({.kind = Classify(codePoint),
                                     .bold = boldDepth > 0,
                                     .italic = italicDepth > 0,
                                     .color = colors.empty() ? std::nullopt : colors.back(),
                                     .codePoint = codePoint,
                                     .size = sizes.empty() ? 0 : sizes.back()});
        // A code point above 0xFFFF takes two UTF-16 units. The default entry is hidden and keeps
        // later indices in step with the string.
        if (codePoint > 0xFFFF) {
            result.characters.emplace_back();
        }
    }

    bool TakeTag(std::string_view& text) {
        if (markup == Markup::None || text.front() != '<') {
            return false;
        }
        // Stops at another "<" as well: in "a < b <i>" the first bracket is text and "<i>" is
        // still read as a tag.
        const std::size_t close = text.find_first_of("<>", 1);
        if (close == text.npos || text[close] != '>') {
            return false;
        }
        // Where the tag's units will end. It is worked out before the tag is handled, because a
        // link begins there and a quad adds an entry of its own.
        const int end = GetLength() + static_cast<int>(Utf::Length16(text.substr(0, close + 1)));
        const std::string_view tag = text.substr(1, close - 1);
        if (!(tag.starts_with('/') ? Close(Strings::ToLower(tag.substr(1))) : Open(tag, end))) {
            return false;
        }
        // Fills the tag's remaining units with hidden entries. For "<quad>" the box is the first
        // of six and five hidden ones follow.
        result.characters.resize(end);
        text.remove_prefix(close + 1);
        return true;
    }

    bool Open(std::string_view tag, int end) {
        const std::size_t nameLength = std::min(tag.find_first_of("= "), tag.size());
        const std::string name = Strings::ToLower(tag.substr(0, nameLength));
        const std::string_view rest = tag.substr(nameLength);
        if (name == "quad") {
            AddBox(rest);
            return true;
        }
        if (rest.empty() && (name == "b" || name == "i")) {
            ++(name == "b" ? boldDepth : italicDepth);
            return true;
        }
        return rest.starts_with('=') && OpenWithValue(name, Unquote(rest.substr(1)), end);
    }

    /// A value that cannot be read leaves the style as it is, but still pairs with its end tag.
    bool OpenWithValue(std::string_view name, std::string_view value, int end) {
        if (name == "color") {
            const std::optional<Color32> color = ParseHtmlColor(value);
            // Pushes an entry even for an unreadable value, so that the end tag pops this one and
            // not the colour around it.
            colors.push_back(color || colors.empty() ? color : colors.back());
        } else if (name == "size") {
            sizes.push_back(ParsePositive(value).value_or(sizes.empty() ? 0 : sizes.back()));
        } else if (name == "link" && markup == Markup::StylesAndLinks) {
            // Links do not nest: a new one ends the one before it. This must precede the push,
            // because closing works on the last link in the list.
            CloseLink();
            result.links.push_back({std::string(value), end, end});
            isInLink = true;
        } else {
            return false;
        }
        return true;
    }

    bool Close(std::string_view name) {
        if (name == "b" || name == "i") {
            int& depth = name == "b" ? boldDepth : italicDepth;
            // Tests before it counts down, so an unmatched end tag leaves the depth at 0 and is
            // refused.
            return depth > 0 && depth-- > 0;
        }
        return (name == "color" && Pop(colors)) || (name == "size" && Pop(sizes)) ||
               (name == "link" && CloseLink());
    }

    bool CloseLink() {
        if (!isInLink) {
            return false;
        }
        // The end tag's own units are not added yet, so the range stops just before them.
        result.links.back().end = GetLength();
        isInLink = false;
        return true;
    }

    void AddBox(std::string_view attributes) {
        AddCharacter(U'\uFFFC');
        StyledCharacter& box = result.characters.back();
        box.kind = Kind::Box;
        // Without a size of its own the box keeps the one AddCharacter gave it: that of the
        // enclosing size tag, or 0.
        box.size = FindNumber(attributes, " size=").value_or(box.size);
        box.aspect = FindNumber(attributes, " width=").value_or(1);
    }

    Markup markup;
    StyledText result;
    int boldDepth = 0;
    int italicDepth = 0;
    std::vector<std::optional<Color32>> colors;
    std::vector<float> sizes;
    bool isInLink = false;
};

} // namespace

StyledText StyledText::Parse(std::string_view text, Markup markup) {
    // Takes a new parser for each text, because the depths and stacks start out empty and the
    // result is moved out at the end.
    return Parser(markup).Parse(text.substr(0, maxBytes));
}

} // namespace Engine
