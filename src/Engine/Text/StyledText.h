#pragma once

#include "Engine/Math/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline namespace Engine {

/// Which tags a text may hold. Anything else between angle brackets is shown as it is written.
enum class Markup {
    None,
    /// `<b>`, `<i>`, `<color=red>`, `<size=20>` and `<quad size=20 width=2 />`.
    Styles,
    /// Also `<link="id">`.
    StylesAndLinks,
};

/// What one UTF-16 unit of a text stands for.
struct StyledCharacter {
    enum class Kind : std::uint8_t {
        /// Markup, control characters, and the second half of a surrogate pair.
        Hidden,
        Glyph,
        Space,
        LineBreak,
        /// The first unit of a `<quad>`: room for a picture that someone else draws.
        Box,
    };

    Kind kind = Kind::Hidden;
    bool bold = false;
    bool italic = false;
    std::optional<Color32> color;
    char32_t codePoint = 0;
    /// The font size, or a box's height; 0 for the text's own size.
    float size = 0;
    /// A box's width as a multiple of its height.
    float aspect = 1;
};

struct TextLink {
    std::string id;
    /// The UTF-16 units between the link's tags.
    int begin = 0;
    int end = 0;
};

/// A text whose markup has been read. Tags stay in it as hidden characters, so that an index into
/// the string is also an index into `characters`.
struct StyledText {
    /// What follows this many bytes is dropped: no screen holds it, and each costs a quad.
    static constexpr std::size_t maxBytes = 1 << 20;

    /// Never fails: a tag that is not closed lasts to the end, and one that closes nothing is text.
    static StyledText Parse(std::string_view text, Markup markup);

    std::vector<StyledCharacter> characters;
    std::vector<TextLink> links;
};

} // namespace Engine
