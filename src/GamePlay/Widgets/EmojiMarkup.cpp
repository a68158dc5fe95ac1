/*
 * Turns UTF-8 text with emoji tags, emoji character forms and links into colour-tagged output, and
 * finds where its emoji and links stand. The work is done in UTF-16, where each unit carries a
 * mark that is copied along with it from one rewrite to the next. Build replaces the tags first,
 * then the character forms, then the links, and reads the marks back only at the end, when
 * positions no longer move.
 */
#include "GamePlay/Widgets/EmojiMarkup.h"

#include "Engine/Base/Strings.h"
#include "Engine/Base/Utf.h"
#include "GamePlay/Widgets/HrefMarkup.h"

#include <fmt/format.h>

namespace {

/// A string in UTF-16 with a mark for each unit: which emoji or link end it is, if any.
struct Units {
    // The four kinds fill the two low bits of a mark, so a fifth would need a wider shift and
    // mask.
    enum Kind { none, emoji, linkOpen, linkClose };

    // Emoji 5 becomes 5 << 2 | 1 = 21; 21 & 3 gives back the kind, 1, and 21 >> 2 the index, 5.
    static int Mark(Kind kind, std::size_t index) { return static_cast<int>(index << 2 | kind); }
    static Kind KindOf(int mark) { return static_cast<Kind>(mark & 3); }
    static std::size_t IndexOf(int mark) { return static_cast<std::size_t>(mark) >> 2; }

    void Append(char16_t unit, int mark = none) {
        text.push_back(unit);
        marks.push_back(mark);
    }
    // The marks must stay as many as the units of text; the new units get the mark none.
    void Append(std::u16string_view units) {
        text.append(units);
        marks.resize(text.size(), none);
    }
    void Copy(const Units& from, std::size_t begin, std::size_t end) {
        text.append(from.text, begin, end - begin);
        marks.insert(marks.end(), from.marks.begin() + static_cast<std::ptrdiff_t>(begin),
                     from.marks.begin() + static_cast<std::ptrdiff_t>(end));
    }

    std::u16string text;
    std::vector<int> marks;
};

Units FromUtf8(std::string_view text) {
    Units units;
    // Whatever is no UTF-8 reads as U+FFFD, an unpaired surrogate too.
    units.text = Utf::ToUtf16(text);
    units.marks.assign(units.text.size(), Units::none);
    return units;
}

bool IsTagCharacter(char16_t unit) {
    return (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z') ||
           (unit >= u'0' && unit <= u'9');
}

/// Each tag becomes a "%" marked by `markOf(tag)`.
template <class MarkOf>
Units ReplaceTags(const Units& from, MarkOf markOf) {
    Units to;
    to.text.reserve(from.text.size());
    to.marks.reserve(from.text.size());
    const std::u16string_view text = from.text;
    std::size_t copied = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] != u'[') {
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        while (end < text.size() && IsTagCharacter(text[end])) {
            ++end;
        }
        // A tag is "[", at least one ASCII letter or digit, and "}": "x[a1}y" becomes "x%y". The
        // text handed to markOf includes both brackets.
        if (end > i + 1 && end < text.size() && text[end] == u'}') {
            to.Copy(from, copied, i);
            to.Append(u'%', markOf(text.substr(i, end + 1 - i)));
            copied = i = end + 1;
        } else {
            // No tag starts inside the letters either.
            i = end;
        }
    }
    to.Copy(from, copied, text.size());
    return to;
}

Units SubstituteForms(const Units& from, const EmojiTable& table) {
    if (!table.HasForms()) {
        return from;
    }
    Units to;
    to.text.reserve(from.text.size());
    to.marks.reserve(from.text.size());
    const std::u16string_view text = from.text;
    for (std::size_t i = 0; i < text.size();) {
        const std::u16string* tag = nullptr;
        std::size_t length = 0;
        // Longest first, so that a form of four units is not cut short by a shorter one that
        // begins it.
        for (const std::size_t tried : {4, 2, 1}) {
            if (text.size() - i >= tried && (tag = table.FindTag(text.substr(i, tried)))) {
                length = tried;
                break;
            }
        }
        if (tag) {
            // The tag goes in unmarked, so Build reports no emoji for it.
            to.Append(*tag);
            i += length;
        } else {
            to.Copy(from, i, i + 1);
            ++i;
        }
    }
    return to;
}

std::string GetColorText(std::string_view value, Color32 textColor) {
    // The fourth field is the link's colour: "a+b+c+#FF0000" gives "#FF0000". Without it the text
    // colour is used and its alpha dropped, so 255, 128, 0 gives "#FF8000".
    const std::vector<std::string> fields = Strings::Split(value, '+');
    if (fields.size() >= 4 && !fields[3].empty()) {
        return fields[3];
    }
    return fmt::format("#{:02X}{:02X}{:02X}", textColor.r, textColor.g, textColor.b);
}

Units RewriteLinks(const Units& from, Color32 textColor, std::vector<EmojiLink>& links) {
    const std::u16string_view text = from.text;
    Units to;
    std::size_t copied = 0;
    for (auto match = HrefMatch::Find(text); match; match = HrefMatch::Find(text, copied)) {
        // The slot that the new link is about to take. Marks keep this index, which stays right
        // when the vector grows and moves its elements.
        const std::size_t index = links.size();
        EmojiLink& link = links.emplace_back();
        link.name = Utf::ToUtf8(match->GetValue(text));
        link.colorText = GetColorText(link.name, textColor);
        to.Copy(from, copied, match->begin);
        to.Append(Utf::ToUtf16(fmt::format("<color='{}'", link.colorText)));
        // The marks sit on the bracket just before the link's text and the one just after it, so
        // both ends can still be found once later replacements have shifted the text.
        to.Append(u'>', Units::Mark(Units::linkOpen, index));
        to.Copy(from, match->textBegin, match->textEnd);
        to.Append(u'<', Units::Mark(Units::linkClose, index));
        to.Append(u"/color>");
        copied = match->end;
    }
    if (copied == 0) {
        return from;
    }
    to.Copy(from, copied, text.size());
    return to;
}

} // namespace

std::string EmojiMarkup::ReplaceTags(std::string_view text) {
    // The leading colons reach the function above, which the member of the same name would
    // otherwise hide.
    return Utf::ToUtf8(::ReplaceTags(FromUtf8(text), [](auto) -> int { return Units::none; }).text);
}

std::string EmojiMarkup::SubstituteForms(std::string_view text, const EmojiTable& table) {
    return Utf::ToUtf8(::SubstituteForms(FromUtf8(text), table).text);
}

EmojiMarkup EmojiMarkup::Build(std::string_view text, const EmojiTable& table, Color32 textColor) {
    EmojiMarkup markup;
    std::vector<EmojiInfo> cells;
    const Units tagged = ::ReplaceTags(FromUtf8(text), [&](std::u16string_view tag) -> int {
        // A tag that the table doesn't know still becomes a placeholder, but gets no emoji entry.
        const EmojiInfo* cell = table.FindCell(tag);
        if (!cell) {
            return Units::none;
        }
        cells.push_back(*cell);
        return Units::Mark(Units::emoji, cells.size() - 1);
    });
    const Units output = RewriteLinks(::SubstituteForms(tagged, table), textColor, markup.links);
    markup.output = Utf::ToUtf8(output.text);
    // The tags that the forms became show as the placeholder alone.
    const Units shown = ::ReplaceTags(output, [](auto) -> int { return Units::none; });
    markup.shown = Utf::ToUtf8(shown.text);
    // Positions count UTF-16 units of the shown text, not bytes. For the link text "Hi" at the
    // very start, coloured "#FF0000", the opening colour tag takes units 0 to 16 and the closing
    // one starts at 19, so begin is 17 and end, which is exclusive, is 19.
    for (std::size_t i = 0; i < shown.marks.size(); ++i) {
        const int mark = shown.marks[i];
        const int position = static_cast<int>(i);
        switch (Units::KindOf(mark)) {
        case Units::none: break;
        case Units::emoji: markup.emoji.emplace_back(position, cells[Units::IndexOf(mark)]); break;
        case Units::linkOpen: markup.links[Units::IndexOf(mark)].begin = position + 1; break;
        case Units::linkClose: markup.links[Units::IndexOf(mark)].end = position; break;
        }
    }
    return markup;
}
