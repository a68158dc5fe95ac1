#pragma once

#include "Engine/Scene/Component.h"

/// The texts of a launcher window, which is shown before the scripts and their texts are there.
class LanguageData : public Component {
    DECLARE_TYPE(LanguageData, Component)

public:
    struct AreaText {
        static void Describe(FieldTable<AreaText>& table);

        /// A language code, such as "en" or "cnzh".
        std::string area;
        std::string text;
    };

    struct LanguageText {
        static void Describe(FieldTable<LanguageText>& table);

        std::string key;
        std::vector<AreaText> areaTextList;
    };

    /// Takes the language from the stored setting "gameLanguage", or else from the device.
    void Awake() override;

    /// Empty when the table has no text for the key in the current language.
    std::string GetLanguage(std::string_view key) const;

    std::vector<LanguageText> languagesTextList;
    /// The code of the current language.
    std::string area;
};
