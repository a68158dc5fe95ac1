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
        char16_t minflag = 0xFFFF;
        char16_t maxflag = 0;
    };

    void SetTransitions(State& state, std::span<const Transition> own, const State& suffix);
    StateIndex Step(StateIndex from, char16_t character) const;

    /// Returns whether any keyword counted.
    bool Mask(std::u16string& text, char16_t replaceChar) const;

    std::vector<StateIndex> first; ///< Where each character leads from the root.
    std::vector<State> states;
    std::vector<Transition> transitions;
};
