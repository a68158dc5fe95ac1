/*
 * Parses the tab-separated emoji table into two maps, from tag to atlas cell and from Unicode form
 * to tag. Get loads the text and hands it to Read, which skips the header and gives each line that
 * holds a tab to ReadRow. A row passes all its checks before either map changes, so a refused row
 * leaves nothing of itself behind. The lookups return null for an unknown key.
 */
#include "GamePlay/Widgets/EmojiTable.h"

#include "Engine/Base/Strings.h"
#include "Engine/Base/Utf.h"
#include "Engine/Content/BuiltinResources.h"
#include "Engine/Content/TextAsset.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>
#include <vector>

namespace {

/// The lines of a table: split at CR when there is one, else at LF, and without LF either way.
std::vector<std::string_view> SplitLines(std::string_view text) {
    const char separator = text.find('\r') != text.npos ? '\r' : '\n';
    std::vector<std::string_view> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        std::string_view line = text.substr(start, end == text.npos ? text.npos : end - start);
        // For "a\r\nb" the split at CR gives "a" and "\nb"; dropping the LF here leaves "b".
        while (!line.empty() && line.front() == '\n') {
            line.remove_prefix(1);
        }
        while (!line.empty() && line.back() == '\n') {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        if (end == text.npos) {
            return lines;
        }
        start = end + 1;
    }
}

[[noreturn]] void Refuse(std::string_view row, std::string_view reason) {
    throw std::invalid_argument(fmt::format("The emoji row \"{}\" {}", row, reason));
}

/// "1f44d-1f3fb" in UTF-16.
std::u16string ConvertForm(std::string_view row, std::string_view form) {
    std::u16string units;
    for (const std::string& part : Strings::Split(form, '-')) {
        const std::string_view digits = Strings::Trim(part);
        std::uint32_t codePoint = 0;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), codePoint, 16);
        // from_chars stops at the first character it cannot use, so "1f4x" gives no error but
        // leaves `end` before the "x". Only a parse that reaches the end of the digits counts.
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
            Refuse(row, "has a code point that is not hexadecimal");
        }
        if (codePoint > 0x10FFFF || Utf::IsHighSurrogate(codePoint) ||
            Utf::IsLowSurrogate(codePoint)) {
            Refuse(row, "has a code point that UTF-16 cannot hold");
        }
        // A code point above FFFF takes two units: 1f44d becomes d83d dc4d, so "1f44d-1f3fb" gives
        // four.
        Utf::Append(units, static_cast<char32_t>(codePoint));
    }
    return units;
}

float ParseNumber(std::string_view row, std::string_view field) {
    const std::optional<float> number = Strings::ParseFloat(field);
    if (!number) {
        Refuse(row, "has a cell number that does not parse");
    }
    return *number;
}

} // namespace

const EmojiTable& EmojiTable::Get() {
    static EmojiTable table;
    static bool isRead = false;
    // The flag is set before the read, so a throw from Read does not lead to a second one, which
    // would refuse the rows already kept as repeats.
    if (!std::exchange(isRead, true)) {
        if (const Ref<TextAsset> text = BuiltinResources::Load<TextAsset>("emoji")) {
            table.Read(text->GetText());
        }
    }
    return table;
}

void EmojiTable::Read(std::string_view text) {
    const std::vector<std::string_view> lines = SplitLines(text);
    // The first line is a header for the people who edit the table.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        // A line without a tab, such as a blank one at the end, is passed over rather than
        // refused.
        if (lines[i].find('\t') != std::string_view::npos) {
            ReadRow(lines[i]);
        }
    }
}

void EmojiTable::ReadRow(std::string_view row) {
    const std::vector<std::string> fields = Strings::Split(row, '\t');
    if (fields.size() < 6) {
        Refuse(row, "has fewer than six fields");
    }
    const std::u16string form = ConvertForm(row, fields[0]);
    const std::u16string tag = Utf::ToUtf16(fields[1]);
    const EmojiInfo cell{ParseNumber(row, fields[3]), ParseNumber(row, fields[4]),
                         ParseNumber(row, fields[5])};
    const bool isSubstituted = fields[2] == "1";
    if (cells.contains(tag)) {
        Refuse(row, "repeats an earlier tag");
    }
    // Only rows whose third field is "1" enter `tags`, so other rows may share a form. Their tags
    // must still be unique.
    if (isSubstituted && tags.contains(form)) {
        Refuse(row, "repeats an earlier Unicode form");
    }
    cells.emplace(tag, cell);
    if (isSubstituted) {
        tags.emplace(form, tag);
    }
}

// The map hashes views directly, so no string is built for a lookup. Rows added later leave the
// returned pointer valid, as unordered_map does not move its elements.
const EmojiInfo* EmojiTable::FindCell(std::u16string_view tag) const {
    const auto cell = cells.find(tag);
    return cell == cells.end() ? nullptr : &cell->second;
}

const std::u16string* EmojiTable::FindTag(std::u16string_view form) const {
    const auto tag = tags.find(form);
    return tag == tags.end() ? nullptr : &tag->second;
}
