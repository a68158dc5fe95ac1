#include "GamePlay/Widgets/LanguageText.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Base/Immortal.h"
#include "Engine/Base/Log.h"
#include "Scripting/LuaState.h"

namespace {

/// "GetLanguage", shared by every label. A function of a state that has closed is looked up again
/// in the state that runs now; a failed lookup is tried again at the next use.
const Ref<LuaRef>& GetLanguageFunc() {
    Ref<LuaRef>& cached = Immortal<Ref<LuaRef>>();
    if (cached && cached->GetState()) {
        return cached;
    }
    LuaState* const state = LuaState::Main();
    if (!state) {
        Log::Error("can not find LuaClient");
        return cached = nullptr;
    }
    cached = state->FindFunction("GetLanguage");
    if (!cached) {
        Log::Error("can not find GetLanguage function");
    }
    return cached;
}

} // namespace

DEFINE_TYPE(LanguageText) {
    table.Field<&LanguageText::key>("key").Field<&LanguageText::text>("text");
}

void LanguageText::Awake() {
    if (!text) {
        text = GetComponent<SdfText>();
    }
}

void LanguageText::Start() {
    if (!key.empty()) {
        ApplayKey(key);
    }
}

void LanguageText::ApplayKey(const std::string& newKey) {
    if (!text) {
        return;
    }
    if (const Ref<LuaRef> function = GetLanguageFunc()) {
        const Variant arguments[]{newKey};
        const std::optional<Variant> translation = LuaState::Call(*function, arguments);
        text->SetText(translation ? translation->To<std::string>() : std::string());
    }
}
