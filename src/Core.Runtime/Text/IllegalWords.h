#pragma once

#include <string>

/// Masks forbidden words in what players type; KeywordAutomaton has the rules. Main thread.
class IllegalWords {
public:
    /// False when there is no such file. The first file that exists, a keyword a line, is read on
    /// the worker thread and stays the list for the rest of the run.
    static bool Load(const std::string& file);

    /// Changes nothing until the list is ready, or while the game has the check switched off.
    static std::string Replace(const std::string& text, char16_t replaceChar = u'*');
    /// Also masks the words that masking makes.
    static std::string ReplaceUntilSettled(const std::string& text, char16_t replaceChar = u'*');
};
