#include "GamePlay/UIExpand/MixTextMarkup.h"

#include "GamePlay/Widgets/HrefMarkup.h"

#include <limits>

namespace UIExpand::MixTextMarkup {

namespace {

constexpr std::size_t none = std::string_view::npos;

/// The first place at or after a position where a needle stands and `accepts` says yes. Asked
/// for positions that only grow, as a search from left to right does, it reads each byte of the
/// text a bounded number of times, however many openings go unclosed.
template <class Accepts>
class NextPlace {
public:
    NextPlace(std::string_view text, std::string_view needle, Accepts accepts)
        : text(text), needle(needle), accepts(accepts) {}

    std::size_t From(std::size_t position) {
        if (position >= searchedFrom && position <= found) {
            return found;
        }
        searchedFrom = position;
        found = text.find(needle, position);
        while (found != none && !accepts(found)) {
            found = text.find(needle, found + 1);
        }
        return found;
    }

private:
    std::string_view text;
    std::string_view needle;
    Accepts accepts;
    std::size_t searchedFrom = std::numeric_limits<std::size_t>::max();
    std::size_t found = none;
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// The number that starts at `position`, with its "%": what may follow a number is neither a
/// digit, a point nor a "%", so the longest run of those is the only candidate.
std::optional<std::string_view> TakeNumber(std::string_view text, std::size_t& position) {
    const std::size_t begin = position;
    while (position < text.size() &&
           (IsDigit(text[position]) || text[position] == '.' || text[position] == '%')) {
        ++position;
    }
    const std::string_view number = text.substr(begin, position - begin);
    std::string_view digits = number;
    if (digits.ends_with('%')) {
        digits.remove_suffix(1);
    }
    const std::size_t point = digits.find('.');
    const std::string_view whole = digits.substr(0, point);
    const std::string_view fraction = point == none ? whole : digits.substr(point + 1);
    const auto isDigits = [](std::string_view part) {
        return part.find_first_not_of("0123456789") == none;
    };
    if (fraction.empty() || !isDigits(whole) || !isDigits(fraction)) {
        return std::nullopt;
    }
    return number;
}

bool Skip(std::string_view text, std::size_t& position, std::string_view literal) {
    if (text.substr(position).starts_with(literal)) {
        position += literal.size();
        return true;
    }
    return false;
}

/// What follows a picture tag's type, from its " index=": the end of the tag if it is whole.
std::size_t ReadTagEnd(std::string_view text, std::size_t position, PictureTag* tag) {
    position += std::string_view(" index=").size();
    const std::optional<std::string_view> index = TakeNumber(text, position);
    if (!index || !Skip(text, position, " len=")) {
        return none;
    }
    const std::optional<std::string_view> len = TakeNumber(text, position);
    if (!len || !Skip(text, position, " />")) {
        return none;
    }
    if (tag) {
        tag->index = *index;
        tag->len = *len;
    }
    return position;
}

} // namespace

std::vector<Link> FindLinks(std::string_view text) {
    std::vector<Link> links;
    for (auto match = HrefMatch::Find(text); match; match = HrefMatch::Find(text, match->end)) {
        links.push_back({.begin = match->begin,
                         .end = match->end,
                         .target = match->GetValue(text),
                         .text = match->GetText(text)});
    }
    return links;
}

std::vector<PictureTag> FindPictureTags(std::string_view text) {
    NextPlace typeEnd(text, " index=", [text](std::size_t place) {
        return ReadTagEnd(text, place, nullptr) != none;
    });
    std::vector<PictureTag> tags;
    for (std::size_t begin = text.find("<quad size="); begin != none;
         begin = text.find("<quad size=", begin)) {
        PictureTag tag{.begin = begin};
        std::size_t position = begin + std::string_view("<quad size=").size();
        const std::optional<std::string_view> size = TakeNumber(text, position);
        std::optional<std::string_view> width;
        if (size && Skip(text, position, " width=")) {
            width = TakeNumber(text, position);
        }
        // The type takes at least one character.
        const std::size_t type = width && Skip(text, position, " type=") && position < text.size()
                                     ? typeEnd.From(position + 1)
                                     : none;
        if (type == none) {
            ++begin;
            continue;
        }
        tag.size = *size;
        tag.width = *width;
        tag.type = text.substr(position, type - position);
        tag.end = ReadTagEnd(text, type, &tag);
        tags.push_back(tag);
        begin = tag.end;
    }
    return tags;
}

} // namespace UIExpand::MixTextMarkup
