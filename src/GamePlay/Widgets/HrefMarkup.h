#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

/// A link written "<a href=VALUE>TEXT</a>", as positions in the text that holds it: bytes of UTF-8
/// or units of UTF-16. The value has at least one character, and neither white space, Unicode's
/// included, nor ">"; the text is the shortest up to the next "</a>", and may be empty or run over
/// lines.
struct HrefMatch {
    std::size_t begin = 0;
    std::size_t valueBegin = 0;
    std::size_t valueEnd = 0;
    std::size_t textBegin = 0;
    std::size_t textEnd = 0;
    std::size_t end = 0;

    /// The first link that starts at `from` or later. Links taken one after the other, each from
    /// the end of the last, cost time in proportion to the text, whatever it holds: a text of
    /// nothing but unclosed links costs no more than any other. Any thread.
    static std::optional<HrefMatch> Find(std::string_view text, std::size_t from = 0);
    static std::optional<HrefMatch> Find(std::u16string_view text, std::size_t from = 0);

    /// Its value and its text, out of the text that it was found in.
    template <class View>
    View GetValue(View text) const {
        return text.substr(valueBegin, valueEnd - valueBegin);
    }
    template <class View>
    View GetText(View text) const {
        return text.substr(textBegin, textEnd - textBegin);
    }
};
