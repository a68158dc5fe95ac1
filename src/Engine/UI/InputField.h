#pragma once

#include "Engine/UI/TextInput.h"

inline namespace Engine {

/// The input field that goes with `Text`.
class InputField : public TextInput {
    DECLARE_TYPE(InputField, TextInput)

public:
    using OnValidateInput =
        Callback<char16_t(std::string, int, char16_t), "Engine.UI.InputField.OnValidateInput">;

    /// See `EditRules::Validator`.
    OnValidateInput onValidateInput;

protected:
    EditRules::Validator GetValidator() const override;
};

} // namespace Engine
