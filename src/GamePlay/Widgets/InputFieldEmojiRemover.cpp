#include "GamePlay/Widgets/InputFieldEmojiRemover.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Base/Utf.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/SdfInputField.h"

DEFINE_TYPE(InputFieldEmojiRemover) {}

void InputFieldEmojiRemover::Start() {
    if (const Handle<SdfInputField> field = GetComponent<SdfInputField>()) {
        // Bound to no target: a removed remover would otherwise refuse every character.
        field->onValidateInput = &InputFieldEmojiRemover::Validate;
    }
}

char16_t InputFieldEmojiRemover::Validate(std::string, int, char16_t unit) {
    return Utf::IsHighSurrogate(unit) || Utf::IsLowSurrogate(unit) ? 0 : unit;
}
