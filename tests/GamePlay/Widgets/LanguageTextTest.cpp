/*
 * Applies keys under two Lua states in turn and then under none, reading the label after each.
 */
#include "GamePlay/Widgets/LanguageText.h"

#include "Engine/Scene/SceneObject.h"
#include "Scripting/LuaState.h"
#include "Support/ExpectedLog.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

TEST(LanguageText, LooksTheTranslationUpAgainOnceTheStateThatHeldItHasClosed) {
    const Handle<SceneObject> object = SceneObject::Create("Label");
    const Handle<SdfText> label = object->AddComponent<SdfText>();
    const Handle<LanguageText> language = object->AddComponent<LanguageText>();
    for (const std::string_view name : {"first", "second"}) {
        // Closes at the end of each pass, so a lookup function kept from the first would belong to
        // a dead state in the second.
        LuaState state;
        state.DoString(fmt::format("function GetLanguage(key) return '{} ' .. key end", name));
        language->ApplayKey("key");
        EXPECT_EQ(label->GetText(), fmt::format("{} key", name));
    }
    Testing::ExpectError("can not find LuaClient");
    language->ApplayKey("other");
    // A failed lookup leaves the previous text standing.
    EXPECT_EQ(label->GetText(), "second key");
    Object::DestroyImmediate(object);
}
