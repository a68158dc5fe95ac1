#include "Engine/UI/InputField.h"

#include "Engine/Base/FieldTable.h"

inline namespace Engine {

DEFINE_TYPE(InputField) {}

void InputField::OnDestroy() {
    TextInput::OnDestroy();
    onValidateInput = nullptr;
}

EditRules::Validator InputField::GetValidator() const {
    return onValidateInput ? EditRules::Validator(onValidateInput) : nullptr;
}

} // namespace Engine
