#pragma once

#include "Engine/UI/InputField.h"
#include "Engine/UI/Layout/ILayoutElement.h"
#include "Engine/UI/UIComponent.h"

/// Makes the input field on its object grow with its text: as a layout element it asks for the
/// text's size, and it resizes the rectangle at every change of the text. With `fixedWidth` the
/// field keeps its authored width and wraps, growing downwards; otherwise it stays on one line and
/// grows sideways. It never shrinks below the authored size on a fixed axis. Owned by its scene
/// object; main thread.
class InputFieldScaler final : public UIComponent, public ILayoutElement {
    DECLARE_TYPE(InputFieldScaler, UIComponent)

public:
    bool fixedWidth = true;
    /// Without `fixedWidth`: the width never falls below the authored width.
    bool keepInitWidthSize = true;
    int priority = 1;

    /// The field on the object, found on first use.
    Handle<InputField> GetInputField();
    Handle<TextGraphic> GetTextComponent();
    std::string GetText();

    /// Extra height below the text: a line of the text as it was when first asked, and again
    /// while that measures 0.
    float GetOffsetHeight();
    /// The room left and right of the text within the field, measured once it is not 0.
    float GetOffsetTextComponentLeftRingt();

    /// The text component's settings for a box of that size, laying text out beyond it.
    TextSettings GetTextGenerationSettings(Vector2 extents);

    /// Resizes the rectangle to what the layout asks for now, with its current anchors.
    void OnValueChanged(std::string value);

    float GetPreferredWidth() override;
    float GetPreferredHeight() override;
    int GetLayoutPriority() override { return priority; }

    void Awake() override;
    void OnEnable() override;

private:
    /// The text's preferred width (axis 0) or height, in the rectangle's units; 0 without a label.
    float Measure(int axis, Vector2 extents);

    Vector2 originalSize;
    Handle<InputField> _inputField;
    float _offsetHeight = 0;
    float _offsetTextComponentLeftRingt = 0;
    /// The listener stays from the first enabling to the end, so that a disabled scaler still
    /// resizes, and no enabling adds another.
    bool isListening = false;
};
