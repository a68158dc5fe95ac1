/*
 * Checks which area a LanguageData component takes when it is added, first from the device locale
 * and then from a stored setting that outranks it, and that a text lookup follows that area.
 */
#include "Core.Runtime/Text/LanguageData.h"

#include "Engine/Os/Platform.h"
#include "Engine/Os/StoredSettings.h"
#include "Engine/Scene/SceneObject.h"

#include <gtest/gtest.h>

TEST(LanguageData, TakesTheStoredLanguageOrElseTheDevices) {
    const std::pair<const char*, const char*> cases[] = {
        {"zh_CN", "cn"}, {"zh", "cn"},    {"zh_TW", "cnzh"}, {"ja_JP", "jp"},
        {"ko", "kr"},    {"fr_FR", "en"}, {"kok_IN", "en"},  {"pt_BR", "pt"}};
    for (const auto& [locale, area] : cases) {
        Platform::Get().systemLanguage = locale;
        EXPECT_EQ(SceneObject::Create()->AddComponent<LanguageData>()->area, area) << locale;
    }

    // The device locale is still "pt_BR" from the last case, so "th" can come only from this
    // setting.
    StoredSettings::SetString("gameLanguage", "th");
    const Handle<LanguageData> data = SceneObject::Create()->AddComponent<LanguageData>();
    data->languagesTextList = {{"Quit", {{"en", "Quit"}}}, {"Quit", {{"th", "ออก"}}}};
    EXPECT_EQ(data->GetLanguage("Quit"), "ออก");
    EXPECT_EQ(data->GetLanguage("quit"), "");
}
