#pragma once

#include "Engine/UI/TextInput.h"

inline namespace Engine {

/// The input field that goes with `SdfText`.
class SdfInputField : public TextInput {
    DECLARE_TYPE(SdfInputField, TextInput)

public:
    using OnValidateInput =
        Callback<char16_t(std::string, int, char16_t), "SdfText.InputField.OnValidateInput">;

    /// See `EditRules::Validator`.
    OnValidateInput onValidateInput;

protected:
    EditRules::Validator GetValidator() const override;
};

} // namespace Engine
