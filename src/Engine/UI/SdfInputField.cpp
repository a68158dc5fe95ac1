/*
 * Hands the text input its validation callback as the validator, or none while no callback is set.
 */
#include "Engine/UI/SdfInputField.h"

#include "Engine/Base/FieldTable.h"

inline namespace Engine {

DEFINE_TYPE(SdfInputField) {
    table.Callbacks<&SdfInputField::onValidateInput>();
}

EditRules::Validator SdfInputField::GetValidator() const {
    return onValidateInput ? EditRules::Validator(onValidateInput) : nullptr;
}

} // namespace Engine
