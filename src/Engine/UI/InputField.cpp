/*
 * Passes the field's validation callback on as an edit rules validator, or null while none is set.
 */
#include "Engine/UI/InputField.h"

#include "Engine/Base/FieldTable.h"

inline namespace Engine {

DEFINE_TYPE(InputField) {
    table.Callbacks<&InputField::onValidateInput>();
}

EditRules::Validator InputField::GetValidator() const {
    return onValidateInput ? EditRules::Validator(onValidateInput) : nullptr;
}

} // namespace Engine
