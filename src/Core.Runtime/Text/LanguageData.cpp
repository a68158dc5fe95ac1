/*
 * Looks up launcher texts by key and language. `Awake` settles the language code in `area`, and
 * `GetLanguage` then compares that code with each translation, so lookups depend on `area` having
 * been set first.
 */
#include "Core.Runtime/Text/LanguageData.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Os/Platform.h"
#include "Engine/Os/StoredSettings.h"

namespace {

/// From a locale to a language code. A region's row comes before that of its language.
constexpr std::pair<std::string_view, std::string_view> languageDict[] = {
    {"zh_TW", "cnzh"}, {"zh_HK", "cnzh"}, {"zh_MO", "cnzh"}, {"zh", "cn"},
    {"th", "th"},      {"de", "de"},      {"ja", "jp"},      {"it", "it"},
    {"es", "es"},      {"ko", "kr"},      {"pt", "pt"},
};

// Each row is tested against both the full locale and its part before '_'. "zh_TW" stops at its
// own row with "cnzh", "zh_CN" falls through to "zh" and gives "cn", and "fr_FR" matches no row
// and gives "en". A locale without '_' is its own language part.
std::string_view GetSystemArea() {
    const std::string_view locale = Platform::Get().systemLanguage;
    const std::string_view language = locale.substr(0, locale.find('_'));
    for (const auto& [name, code] : languageDict) {
        if (name == locale || name == language) {
            return code;
        }
    }
    return "en";
}

} // namespace

DEFINE_TYPE(LanguageData) {
    table.Field<&LanguageData::languagesTextList>("languagesTextList");
}

void LanguageData::LanguageText::Describe(FieldTable<LanguageText>& table) {
    table.Field<&LanguageText::key>("key").Field<&LanguageText::areaTextList>("areaTextList");
}

void LanguageData::AreaText::Describe(FieldTable<AreaText>& table) {
    table.Field<&AreaText::area>("area").Field<&AreaText::text>("text");
}

void LanguageData::Awake() {
    area = StoredSettings::GetString("gameLanguage");
    if (area.empty()) {
        area = GetSystemArea();
    }
}

// The first match in table order wins. An entry that has the key but not the language does not end
// the search, so a later entry with the same key can still supply the text.
std::string LanguageData::GetLanguage(std::string_view key) const {
    for (const LanguageText& entry : languagesTextList) {
        if (entry.key != key) {
            continue;
        }
        for (const AreaText& translation : entry.areaTextList) {
            if (translation.area == area) {
                return translation.text;
            }
        }
    }
    return {};
}
