/*
 * Turns the text of a shader file into a `ShaderSource`, line by line. A line that starts with "@"
 * is a directive, which sets a value or chooses where code goes; other lines are copied to the
 * string that `code` points at: first the common code, then a stage of the latest pass. A
 * directive takes its arguments off the front of `words`, and any left over are an error. A
 * failure throws with the current line's number, so nothing half read is returned.
 */
#include "Engine/Render/ShaderSource.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <stdexcept>
#include <utility>

inline namespace Engine {
namespace {

// With "\r" here, directives read the same from files with Windows line endings.
constexpr std::string_view blanks = " \t\r";

// When there are only blanks, the first search is capped to the size and the second wraps from
// npos to 0, so the result is empty.
std::string_view Trim(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

class Parser {
public:
    ShaderSource Parse(std::string_view text) {
        source.common = "#line 1\n";
        while (!text.empty()) {
            const std::string_view line = text.substr(0, text.find('\n'));
            // The last line may have no newline, so the step past it stops at the end of the text.
            text.remove_prefix(std::min(line.size() + 1, text.size()));
            ++lineNumber;
            ReadLine(line);
        }
        CheckComplete();
        // This empties the parser, so it is good for one text.
        return std::move(source);
    }

private:
    using Kind = ShaderSource::Property::Kind;

    void ReadLine(std::string_view line) {
        words = Trim(line);
        if (words.starts_with('@')) {
            ReadDirective(TakeWord());
            if (!words.empty()) {
                Fail(fmt::format("unexpected \"{}\"", words));
            }
            if (code) {
                *code += fmt::format("#line {}\n", lineNumber + 1);
            }
        } else if (code) {
            code->append(line).push_back('\n');
        } else if (!words.empty() && !words.starts_with("//")) {
            Fail("code in a pass must follow @vertex or @fragment");
        }
    }

    void ReadDirective(std::string_view directive) {
        if (directive == "@pass") {
            source.passes.emplace_back();
            // Adding a pass may move the others in memory, so a pointer to a stage must not
            // outlive this step. It also makes code before the next @vertex or @fragment an error.
            code = nullptr;
        } else if (source.passes.empty()) {
            ReadShaderDirective(directive);
        } else {
            ReadPassDirective(directive, source.passes.back());
        }
    }

    void ReadShaderDirective(std::string_view directive) {
        if (directive == "@shader") {
            // The name is the whole rest of the line, spaces included.
            source.name = std::exchange(words, {});
        } else if (directive == "@queue") {
            source.renderQueue = TakeNumber<int>();
        } else if (directive == "@float") {
            // Braces fix the order from left to right, so the name is taken before the number.
            source.properties.push_back({TakeName(), Kind::Float, {TakeNumber<float>(), 0, 0, 0}});
        } else if (directive == "@color" || directive == "@vector") {
            source.properties.push_back({TakeName(), Kind::Vector, TakeVector()});
        } else if (directive == "@texture") {
            const Vector4 colors[] = {{1, 1, 1, 1}, {0, 0, 0, 1}, {0, 0, 0, 0}};
            source.properties.push_back(
                {TakeName(), Kind::Texture, colors[TakeChoice<int>({"white", "black", "clear"})]});
        } else {
            Fail(fmt::format("{} means nothing before the first pass", directive));
        }
    }

    void ReadPassDirective(std::string_view directive, ShaderSource::Pass& pass) {
        if (directive == "@vertex") {
            code = &pass.vertex;
        } else if (directive == "@fragment") {
            code = &pass.fragment;
        } else if (directive == "@blend") {
            pass.state.blend = TakeChoice<RenderState::Blend>(
                {"off", "alpha", "premultiplied", "additive", "multiply"});
        } else if (directive == "@cull") {
            pass.state.cull = TakeChoice<RenderState::Cull>({"back", "front", "off"});
        } else if (directive == "@depthtest") {
            pass.state.depthTest =
                TakeChoice<RenderState::DepthTest>({"lequal", "greater", "always"});
        } else if (directive == "@depthwrite") {
            pass.state.depthWrite = TakeChoice<bool>({"off", "on"});
        } else {
            Fail(fmt::format("{} means nothing in a pass", directive));
        }
    }

    void CheckComplete() const {
        if (source.name.empty()) {
            Fail("@shader and a name are missing");
        }
        if (source.passes.empty()) {
            Fail("@pass is missing");
        }
        for (const ShaderSource::Pass& pass : source.passes) {
            // The directive alone puts a #line into the string, so it is empty only if @fragment
            // never came.
            if (pass.fragment.empty()) {
                Fail("a pass has no @fragment");
            }
        }
    }

    std::string_view TakeWord() {
        const std::string_view word = words.substr(0, words.find_first_of(blanks));
        words = Trim(words.substr(word.size()));
        return word;
    }

    std::string TakeName() { return std::string(TakeWord()); }

    template <class Number>
    Number TakeNumber() {
        const std::string_view word = TakeWord();
        Number number{};
        const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
        // The whole word must be used: for an int, "20.5" stops at the point and fails, as does a
        // missing word.
        if (error != std::errc() || end != word.end()) {
            Fail(fmt::format("expected a number, not \"{}\"", word));
        }
        return number;
    }

    Vector4 TakeVector() {
        return {TakeNumber<float>(), TakeNumber<float>(), TakeNumber<float>(), TakeNumber<float>()};
    }

    /// The choices are in the order of the values of `Result`.
    template <class Result>
    Result TakeChoice(std::initializer_list<std::string_view> choices) {
        const std::string_view word = TakeWord();
        const auto choice = std::ranges::find(choices, word);
        if (choice == choices.end()) {
            Fail(fmt::format("\"{}\" is not one of: {}", word, fmt::join(choices, ", ")));
        }
        return static_cast<Result>(choice - choices.begin());
    }

    [[noreturn]] void Fail(std::string_view reason) const {
        throw std::runtime_error(fmt::format("line {}: {}", lineNumber, reason));
    }

    ShaderSource source;
    // Points into `source`, so a parser must not be copied or moved.
    std::string* code = &source.common;
    std::string_view words;
    int lineNumber = 0;
};

} // namespace

ShaderSource ShaderSource::Parse(std::string_view text) {
    return Parser().Parse(text);
}

} // namespace Engine
