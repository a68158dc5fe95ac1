#include "GamePlay/Widgets/InputFieldEx.h"

#include "Core.Runtime/Text/IllegalWords.h"
#include "Engine/Base/FieldTable.h"

DEFINE_TYPE(InputFieldEx) {
    table.Callbacks<&InputFieldEx::activateInputField, &InputFieldEx::InvalidInputField>();
}

void InputFieldEx::Awake() {
    SdfInputField::Awake();
    onValueChanged->AddListener({this, &InputFieldEx::MaskWords});
}

// The text it sets is masked already, so the change that this makes masks to itself and stops.
void InputFieldEx::MaskWords(std::string text) {
    SetText(IllegalWords::Replace(text, u'*'));
}
