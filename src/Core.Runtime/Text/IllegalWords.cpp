/*
 * Keeps one process-wide keyword list and masks texts with it. `Load` starts a single background
 * job that builds the automaton and publishes it through an atomic pointer; both replace functions
 * fetch that pointer through `GetChecking` and return the text as it came while there is none.
 */
#include "Core.Runtime/Text/IllegalWords.h"

#include "Core.Runtime/Frame/GameClient.h"
#include "Core.Runtime/Frame/Sched.h"
#include "Core.Runtime/Text/KeywordAutomaton.h"
#include "Engine/Base/Strings.h"
#include "Engine/Base/Utf.h"
#include "Engine/Os/Files.h"

#include <algorithm>
#include <atomic>

namespace {

// Set when the job is handed over, not when it ends, so it says nothing about whether the list is
// ready.
bool loaded = false;

/// Stored once by the worker, and never freed.
std::atomic<const KeywordAutomaton*> automaton = nullptr;

std::vector<std::u16string> ReadKeywords(const std::string& file) {
    std::string text = Files::Read(file);
    // With Windows line ends, "a\r\nb" becomes "a\n\nb": the keywords stay free of a trailing
    // '\r', which would keep them from matching.
    std::ranges::replace(text, '\r', '\n'); // The empty lines that this makes match nothing.
    std::vector<std::u16string> keywords;
    for (const std::string& line : Strings::Split(Utf::SkipBom(text), '\n')) {
        keywords.push_back(Utf::ToUtf16(line));
    }
    return keywords;
}

} // namespace

bool IllegalWords::Load(const std::string& file) {
    if (!Files::Exists(file)) {
        return false;
    }
    // A missing file returned before this point, so a later call can still supply the list. Once
    // one was accepted, another existing file yields true but is not read.
    if (!std::exchange(loaded, true)) {
        Sched::Instance()->AsyncCall(
            [file] { automaton = new KeywordAutomaton(ReadKeywords(file)); });
    }
    return true;
}

namespace {

/// None until the list is ready, or while the game has the check switched off.
const KeywordAutomaton* GetChecking() {
    // Read once into a local, so the null test and the returned pointer concern the same value
    // even if the worker stores it in between.
    const KeywordAutomaton* const ready = automaton;
    return ready && !GameClient::DisableInllegalWordsCheck() ? ready : nullptr;
}

} // namespace

std::string IllegalWords::Replace(const std::string& text, char16_t replaceChar) {
    const KeywordAutomaton* const checking = GetChecking();
    return checking ? checking->Replace(text, replaceChar) : text;
}

std::string IllegalWords::ReplaceUntilSettled(const std::string& text, char16_t replaceChar) {
    const KeywordAutomaton* const checking = GetChecking();
    return checking ? checking->ReplaceUntilSettled(text, replaceChar) : text;
}
