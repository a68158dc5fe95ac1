#include "Core.Runtime/Text/KeywordAutomaton.h"

#include "Engine/Base/Utf.h"

#include <algorithm>
#include <string_view>

namespace {

bool IsWhiteSpace(char16_t c) {
    constexpr std::u16string_view kSingles = u" \u0085\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
    return (c >= 0x09 && c <= 0x0D) || (c >= 0x2000 && c <= 0x200A) ||
           (c <= kSingles.back() && kSingles.find(c) != kSingles.npos);
}

bool IsAsciiLetter(char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool IsWholeWord(std::u16string_view text, std::size_t start, std::size_t last) {
    return (start == 0 || IsWhiteSpace(text[start - 1])) &&
           IsWhiteSpace(text[std::min(last + 1, text.size() - 1)]);
}

/// A state in the making. Sorted keywords that share a prefix stand side by side, so the trie
/// needs no nodes of its own.
struct Prefix {
    std::span<const std::u16string_view> keywords;
    std::uint32_t length;
    std::uint32_t suffix; ///< The state of the longest proper suffix that is also a prefix.
};

/// Takes from the front of `prefix` those keywords that go on with the same character.
std::span<const std::u16string_view> TakeBranch(Prefix& prefix) {
    const char16_t character = prefix.keywords.front()[prefix.length];
    const auto end = std::ranges::partition_point(
        prefix.keywords, [&](auto keyword) { return keyword[prefix.length] == character; });
    const std::span branch(prefix.keywords.begin(), end);
    prefix.keywords = prefix.keywords.subspan(branch.size());
    return branch;
}

std::vector<std::u16string_view> SortedSet(std::span<const std::u16string> keywords) {
    std::vector<std::u16string_view> sorted(keywords.begin(), keywords.end());
    std::ranges::sort(sorted);
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    return sorted;
}

} // namespace

KeywordAutomaton::KeywordAutomaton(std::span<const std::u16string> keywords)
    : first(0x10000, kRoot) {
    const std::vector<std::u16string_view> sorted = SortedSet(keywords);
    for (const std::u16string_view keyword : sorted) {
        longest = std::max(longest, keyword.size());
    }
    std::vector<Prefix> prefixes{{sorted, 0, kRoot}};
    std::vector<Transition> children;

    // Breadth first: the suffixes of a prefix are shorter, so their states are finished before it.
    for (StateIndex index = kRoot; index < prefixes.size(); ++index) {
        Prefix prefix = prefixes[index];
        State& state = states.emplace_back();
        state.keywordLength = states[prefix.suffix].keywordLength;
        state.isLatin = states[prefix.suffix].isLatin;
        if (!prefix.keywords.empty() && prefix.keywords.front().size() == prefix.length) {
            state.keywordLength = prefix.length;
            state.isLatin = prefix.length > 0 && IsAsciiLetter(prefix.keywords.front()[0]);
            prefix.keywords = prefix.keywords.subspan(1);
        }

        children.clear();
        while (!prefix.keywords.empty()) {
            const char16_t character = prefix.keywords.front()[prefix.length];
            children.push_back({character, static_cast<StateIndex>(prefixes.size())});
            prefixes.push_back(
                {TakeBranch(prefix), prefix.length + 1, Step(prefix.suffix, character)});
        }

        if (index == kRoot) {
            for (const Transition& child : children) {
                first[child.character] = child.target;
            }
        } else {
            SetTransitions(state, children, states[prefix.suffix]);
        }
    }
}

void KeywordAutomaton::SetTransitions(State& state, std::span<const Transition> own,
                                      const State& suffix) {
    if (own.empty()) {
        state = {suffix.begin,  suffix.end,     state.keywordLength,
                 state.isLatin, suffix.minflag, suffix.maxflag};
        return;
    }
    const auto inherited = std::span(transitions).subspan(suffix.begin, suffix.end - suffix.begin);
    std::vector<Transition> all;
    std::ranges::set_union(own, inherited, std::back_inserter(all), {}, &Transition::character,
                           &Transition::character);
    state.minflag = all.front().character;
    state.maxflag = all.back().character;
    state.begin = static_cast<std::uint32_t>(transitions.size());
    transitions.insert(transitions.end(), all.begin(), all.end());
    state.end = static_cast<std::uint32_t>(transitions.size());
}

KeywordAutomaton::StateIndex KeywordAutomaton::Step(StateIndex from, char16_t character) const {
    const State& state = states[from];
    if (character < state.minflag || character > state.maxflag) {
        return first[character];
    }
    // A binary search without branches, which text would make unpredictable.
    const Transition* found = &transitions[state.begin];
    for (std::uint32_t count = state.end - state.begin; count > 1; count -= count / 2) {
        found += found[count / 2].character <= character ? count / 2 : 0;
    }
    return found->character == character ? found->target : first[character];
}

std::string KeywordAutomaton::Replace(std::string_view text, char16_t replaceChar) const {
    std::u16string units = Utf::ToUtf16(text);
    return Mask(units, replaceChar, {0, 0, units.size()}) ? Utf::ToUtf8(units) : std::string(text);
}

std::string KeywordAutomaton::ReplaceUntilSettled(std::string_view text,
                                                  char16_t replaceChar) const {
    std::u16string units = Utf::ToUtf16(text);
    bool masked = false;
    // A keyword that no change of a round touches was there, and masked, in the round before.
    std::vector<Stretch> stretches{{0, 0, units.size()}};
    std::vector<Stretch> changed;
    while (!stretches.empty()) {
        for (const Stretch& stretch : stretches) {
            masked |= Mask(units, replaceChar, stretch, &changed);
        }
        std::swap(stretches, changed);
        changed.clear();
    }
    return masked ? Utf::ToUtf8(units) : std::string(text);
}

// Masking writes only what lies behind the match, so the round reads the text as it began. What
// counts depends on the keyword and on white space, which masking never changes.
bool KeywordAutomaton::Mask(std::u16string& text, char16_t replaceChar, Stretch stretch,
                            std::vector<Stretch>* changed) const {
    bool masked = false;
    StateIndex state = kRoot;
    for (std::size_t last = stretch.scanFrom; last < stretch.to; ++last) {
        state = Step(state, text[last]);
        const std::size_t length = states[state].keywordLength;
        if (length == 0 || last < stretch.from) {
            continue;
        }
        const std::size_t start = last + 1 - length;
        if (states[state].isLatin && !IsWholeWord(text, start, last)) {
            continue;
        }
        masked = true;
        bool changes = false;
        for (char16_t& unit : std::span(text).subspan(start, length)) {
            if (unit != replaceChar && !IsWhiteSpace(unit)) {
                unit = replaceChar;
                changes = true;
            }
        }
        if (changes && changed) {
            AddChanged(*changed, start, last, text.size());
        }
    }
    return masked;
}

/// The keywords that hold a unit of [start, last] end from `start` to `last + longest - 1`. The
/// matches of a round come in the order of their ends, so the stretches stay in order.
void KeywordAutomaton::AddChanged(std::vector<Stretch>& changed, std::size_t start,
                                  std::size_t last, std::size_t size) const {
    Stretch added{start - std::min(start, longest - 1), start, std::min(last + longest, size)};
    while (!changed.empty() && added.scanFrom < changed.back().to) {
        added.scanFrom = std::min(added.scanFrom, changed.back().scanFrom);
        added.from = std::min(added.from, changed.back().from);
        added.to = std::max(added.to, changed.back().to);
        changed.pop_back();
    }
    changed.push_back(added);
}
