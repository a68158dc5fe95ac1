#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

/// Finds any number of literal keywords in one pass over a text (Aho-Corasick). It never changes
/// once built, so one thread may build it and another use it.
class KeywordAutomaton {
public:
    explicit KeywordAutomaton(std::span<const std::u16string> keywords);

    /// Overwrites, white space apart, the longest keyword that ends at each position. A keyword
    /// that begins with an ASCII letter counts only as a whole word, and only once white space
    /// follows it: the player may still be typing a harmless longer word. Each UTF-16 unit counts
    /// as a character.
    std::string Replace(std::string_view text, char16_t replaceChar) const;

    /// `Replace` run again on its own result until that no longer changes: a keyword that holds
    /// the mask character may appear where another was masked. In time that grows with the text's
    /// length, since each round looks again only around what the last one changed.
    std::string ReplaceUntilSettled(std::string_view text, char16_t replaceChar) const;

private:
    using StateIndex = std::uint32_t;
    static constexpr StateIndex kRoot = 0;

    struct Transition {
        char16_t character;
        StateIndex target;
    };

    /// Stands for a prefix of some keyword. Its transitions include those of its suffixes, so
    /// matching follows no failure links; only the root's are left out, since `first` has them.
    struct State {
        std::uint32_t begin = 0; ///< Its transitions, sorted by character.
        std::uint32_t end = 0;
        std::uint32_t keywordLength = 0; ///< Of the longest keyword that ends here, or 0.
        bool isLatin = false;            ///< That keyword begins with an ASCII letter.
        char16_t minflag = 0xFFFF;
        char16_t maxflag = 0;
    };

    /// Where the keywords that end from `from` up to `to` are looked for. The matching starts at
    /// `scanFrom`, early enough to see the longest keyword that ends at each of those places.
    struct Stretch {
        std::size_t scanFrom;
        std::size_t from;
        std::size_t to;
    };

    void SetTransitions(State& state, std::span<const Transition> own, const State& suffix);
    StateIndex Step(StateIndex from, char16_t character) const;

    /// Returns whether any keyword counted. With `changed`, adds to it, in order, where what it
    /// changed may make new keywords.
    bool Mask(std::u16string& text, char16_t replaceChar, Stretch stretch,
              std::vector<Stretch>* changed = nullptr) const;
    void AddChanged(std::vector<Stretch>& changed, std::size_t start, std::size_t last,
                    std::size_t size) const;

    std::size_t longest = 0;       ///< The length of the longest keyword.
    std::vector<StateIndex> first; ///< Where each character leads from the root.
    std::vector<State> states;
    std::vector<Transition> transitions;
};
