#pragma once

#include "Engine/UI/SdfInputField.h"

/// A distance-field input field that masks the forbidden words of every change at once, and tells
/// the scripts when it takes and loses the focus. Owned by its scene object; main thread.
class InputFieldEx final : public SdfInputField {
    DECLARE_TYPE(InputFieldEx, SdfInputField)

public:
    Action activateInputField;
    Action InvalidInputField;

    void SetActivateInputFieldCallBack(Action callback) {
        activateInputField = std::move(callback);
    }
    void SetInvalidInputFieldCallBack(Action callback) { InvalidInputField = std::move(callback); }

protected:
    void OnFocusTaken() override { activateInputField(); }
    void OnFocusLost() override { InvalidInputField(); }
    std::string Amend(std::string text) const override;
};
