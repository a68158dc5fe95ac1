#pragma once

#include "Engine/Base/Ref.h"

/// Pinyin initials, by which the scripts sort and search names.
class ChineseConvertLetter : public RefCounted {
public:
    static Ref<ChineseConvertLetter> GetInstance();

    /// One letter for each UTF-16 unit: the initial of a common Chinese character, the upper case
    /// of an ASCII one, and "?" for any other.
    static std::string GetSpellCode(std::string_view text);
};
