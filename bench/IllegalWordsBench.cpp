/*
 * Times the masking of listed words in a text. Filter compares a list of 200 keywords with one of
 * 20,000 in two scripts, where the time may at most triple. Settle repeats the masking until
 * nothing changes, where the time per character has to stay nearly level as the text grows.
 */
#include "Core.Runtime/Text/KeywordAutomaton.h"
#include "Engine/Base/Utf.h"
#include "Support/Targets.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

namespace {

struct Script {
    char16_t firstLetter;
    int letters;
    int shortestWord;
    int longestWord;
    std::u16string_view separator;
};

constexpr Script kLatin{u'a', 26, 3, 9, u" "};
constexpr Script kChinese{u'\u4E00', 3500, 2, 4, u""};

/// Letters follow Zipf's law, as a language's do.
std::vector<std::u16string> MakeWords(const Script& script, std::size_t count, unsigned seed) {
    std::mt19937 random(seed);
    // The distribution evaluates the weight at the middle of each of its unit-wide steps, so
    // letter 0 weighs 1 / 3, letter 1 weighs 1 / 4 and letter 3, at 1 / 6, comes half as often as
    // the first.
    std::discrete_distribution<> letter(script.letters, 0, script.letters,
                                        [](double rank) { return 1 / (rank + 2.5); });
    std::uniform_int_distribution length(script.shortestWord, script.longestWord);
    std::vector<std::u16string> words(count);
    for (std::u16string& word : words) {
        word.resize(length(random));
        std::ranges::generate(word, [&] { return script.firstLetter + letter(random); });
    }
    return words;
}

/// One word in fifty is on both lists.
std::string MakeText(const Script& script, const std::vector<std::u16string>& keywords) {
    // A seed other than the keywords' keeps the filler words from repeating the list.
    const std::vector<std::u16string> words = MakeWords(script, 5000, 2);
    std::u16string text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // Uses keywords 0 to 99, so the list needs at least 100. The first words drawn from a seed
        // do not depend on the count, so both list sizes filter the same text.
        text += i % 50 == 0 ? keywords[i / 50] : words[i];
        text += script.separator;
    }
    return Utf::ToUtf8(text);
}

void Filter(benchmark::State& state, const Script& script) {
    const std::vector<std::u16string> keywords = MakeWords(script, state.range(0), 1);
    const KeywordAutomaton automaton(keywords);
    const std::string text = MakeText(script, keywords);
    for (auto _ : state) {
        benchmark::DoNotOptimize(automaton.Replace(text, u'*'));
    }
}

/// "*" and then "a"s, with "*a" listed: each mask makes the next "a" a word, so a field masks the
/// text as often as it is long.
void Settle(benchmark::State& state) {
    const std::vector<std::u16string> keywords{u"*a"};
    const KeywordAutomaton automaton(keywords);
    // The star counts towards the length. With three letters the text goes from "*aaa" through
    // "**aa" and "***a" to "****".
    const std::string text = "*" + std::string(state.range(0) - 1, 'a');
    for (auto _ : state) {
        benchmark::DoNotOptimize(automaton.ReplaceUntilSettled(text, u'*'));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK_CAPTURE(Filter, latin, kLatin)->Arg(200)->Arg(20000);
BENCHMARK_CAPTURE(Filter, chinese, kChinese)->Arg(200)->Arg(20000);
BENCHMARK(Settle)->Arg(1000)->Arg(100000);

const Bench::Ratio latin("Latin, 20,000 / 200 keywords", "Filter/latin/20000", "Filter/latin/200",
                         Bench::AtMost(3));
const Bench::Ratio chinese("Chinese, 20,000 / 200 keywords", "Filter/chinese/20000",
                           "Filter/chinese/200", Bench::AtMost(3));
const Bench::Ratio settling("Masks that make words, per character, 100,000 / 1,000 characters",
                            "Settle/100000", "Settle/1000", Bench::AtMost(1.5));

} // namespace
