/*
 * Registers the two focus callbacks in the type's table and masks forbidden words with "*" when
 * text is amended.
 */
#include "GamePlay/Widgets/InputFieldEx.h"

#include "Core.Runtime/Text/IllegalWords.h"
#include "Engine/Base/FieldTable.h"

DEFINE_TYPE(InputFieldEx) {
    table.Callbacks<&InputFieldEx::activateInputField, &InputFieldEx::InvalidInputField>();
}

std::string InputFieldEx::Amend(std::string text) const {
    return IllegalWords::ReplaceUntilSettled(text, u'*');
}
