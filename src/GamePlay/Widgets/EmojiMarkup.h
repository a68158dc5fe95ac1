#pragma once

#include "Engine/Math/Color.h"
#include "GamePlay/Widgets/EmojiTable.h"

#include <string>
#include <string_view>
#include <vector>

/// A link of an emoji text: "<a href=7+x+y+#ff0000>Go</a>".
struct EmojiLink {
    /// The whole href value, which the scripts read.
    std::string name;
    /// Its fourth "+" field, or the text's own colour.
    std::string colorText;
    /// Where its text lies in the laid-out string, in UTF-16 units.
    int begin = 0;
    int end = 0;
};

/// What an emoji text lays out, made from the text as it was set. Each step keeps track of where
/// the characters of the step before went, so that an emoji or a link names its own quads
/// whatever came before it. Every step takes time in proportion to the text. Any thread.
struct EmojiMarkup {
    /// "[" with ASCII letters or digits and "}": the text with every tag, known or not, as "%".
    static std::string ReplaceTags(std::string_view text);

    /// The text with every Unicode form of the table as its tag: four UTF-16 units are tried first,
    /// then two, then one.
    static std::string SubstituteForms(std::string_view text, const EmojiTable& table);

    /// Tags become "%", Unicode forms their tags, and links colour markup. A tag that the table
    /// does not know, and a tag that stood for a Unicode form, show as "%" itself.
    static EmojiMarkup Build(std::string_view text, const EmojiTable& table, Color32 textColor);

    /// The text with its links rewritten, before the tags that the forms became are replaced.
    std::string output;
    /// What is laid out, a quad to a UTF-16 unit.
    std::string shown;
    /// Where the emoji of known tags lie in `shown`, in UTF-16 units, in order.
    std::vector<std::pair<int, EmojiInfo>> emoji;
    std::vector<EmojiLink> links;
};
