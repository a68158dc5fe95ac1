#pragma once

#include "Engine/Scene/Component.h"

#include <string>

/// Keeps emoji out of the distance-field input field on its object: from its first frame it
/// refuses every character beyond the basic plane, both halves of it, and so takes over the
/// field's validator. Owned by its scene object; main thread.
class InputFieldEmojiRemover final : public Component {
    DECLARE_TYPE(InputFieldEmojiRemover, Component)

public:
    void Start() override;

private:
    static char16_t Validate(std::string text, int index, char16_t unit);
};
