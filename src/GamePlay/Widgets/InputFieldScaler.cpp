/*
 * Measures the field's text with the label's own settings and writes the result to the field's
 * rectangle. Awake stores the authored size before OnEnable first resizes, as later results use
 * that size as their floor. From the first enabling on, a change of the text leads to
 * OnValueChanged, which asks the layout, or this class directly while it is disabled. Both
 * preferred sizes are a measurement of the text plus an offset that is kept once it is not 0.
 */
#include "GamePlay/Widgets/InputFieldScaler.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Layout/Layout.h"

#include <algorithm>
#include <cmath>

DEFINE_TYPE(InputFieldScaler) {
    table.Field<&InputFieldScaler::fixedWidth>("fixedWidth")
        .Field<&InputFieldScaler::keepInitWidthSize>("keepInitWidthSize")
        .Field<&InputFieldScaler::priority>("priority");
}

Handle<InputField> InputFieldScaler::GetInputField() {
    if (!_inputField) {
        _inputField = GetComponent<InputField>();
    }
    return _inputField;
}

Handle<TextGraphic> InputFieldScaler::GetTextComponent() {
    const Handle<InputField> field = GetInputField();
    return field ? field->GetTextComponent() : nullptr;
}

std::string InputFieldScaler::GetText() {
    const Handle<InputField> field = GetInputField();
    return field ? field->GetText() : std::string();
}

void InputFieldScaler::Awake() {
    RectTransform& rect = GetRectTransform();
    originalSize = rect.GetSizeDelta();
    if (const Handle<InputField> field = GetInputField()) {
        field->SetLineType(fixedWidth ? InputLineType::MultiLineNewline
                                      : InputLineType::SingleLine);
    }
}

void InputFieldScaler::OnEnable() {
    if (std::exchange(isListening, true)) {
        return;
    }
    // The layout asks only elements that are enabled, so the first height waits for this.
    RectTransform& rect = GetRectTransform();
    rect.SetSize(1, Layout::GetPreferredHeight(rect));
    if (const Handle<InputField> field = GetInputField()) {
        field->onValueChanged->AddListener({this, &InputFieldScaler::OnValueChanged});
    }
}

void InputFieldScaler::OnValueChanged(std::string) {
    // Disabled, it is no element of the layout, which would then size the field without it.
    RectTransform& rect = GetRectTransform();
    const bool isAsked = IsActiveAndEnabled();
    if (!fixedWidth) {
        rect.SetSize(0, isAsked ? Layout::GetPreferredWidth(rect) : GetPreferredWidth());
    }
    // Comes after the width, because the height is measured for the label's current width, which
    // can follow the field's.
    rect.SetSize(1, isAsked ? Layout::GetPreferredHeight(rect) : GetPreferredHeight());
}

float InputFieldScaler::GetPreferredWidth() {
    if (fixedWidth) {
        return originalSize.x;
    }
    const float width = Measure(0, {}) + GetOffsetTextComponentLeftRingt();
    // With an authored width of 100, a text of 70 and a room of 20, this gives 100 when the
    // initial width is kept and 90 otherwise.
    return keepInitWidthSize ? std::max(originalSize.x, width) : width;
}

float InputFieldScaler::GetPreferredHeight() {
    const Handle<TextGraphic> label = GetTextComponent();
    const float extent = label ? label->GetPixelAdjustedRect().width : 0;
    const float height = Measure(1, {extent, 0}) + GetOffsetHeight();
    // On an authored height of 40, a text of 15 with an offset of 20 stays at 40, and a text of 30
    // grows it to 50.
    return fixedWidth ? std::max(originalSize.y, height) : height;
}

float InputFieldScaler::GetOffsetHeight() {
    // 0 stands for "not measured yet". Once set, the value does not follow later changes of the
    // label's font settings.
    if (_offsetHeight == 0) {
        _offsetHeight = Measure(1, {});
    }
    return _offsetHeight;
}

float InputFieldScaler::GetOffsetTextComponentLeftRingt() {
    const Handle<TextGraphic> label = GetTextComponent();
    if (_offsetTextComponentLeftRingt == 0 && label) {
        const Rect& field = GetRectTransform().GetRect();
        const Rect& text = label->GetRectTransform().GetRect();
        // A field from -100 to 100 with a label from -90 to 85 gives 10 + 15 = 25.
        _offsetTextComponentLeftRingt =
            std::abs(field.x - text.x) + std::abs(field.GetMax().x - text.GetMax().x);
    }
    return _offsetTextComponentLeftRingt;
}

TextSettings InputFieldScaler::GetTextGenerationSettings(Vector2 extents) {
    // Needs a label; Measure checks for one before it calls this.
    TextSettings settings = GetTextComponent()->GetSettings(extents);
    settings.overflow = TextOverflow::Overflow;
    return settings;
}

float InputFieldScaler::Measure(int axis, Vector2 extents) {
    const Handle<TextGraphic> label = GetTextComponent();
    if (!label) {
        return 0;
    }
    const TextSettings settings = GetTextGenerationSettings(extents);
    const float pixels = axis == 0 ? TextGenerator::GetPreferredWidth(GetText(), settings)
                                   : TextGenerator::GetPreferredHeight(GetText(), settings);
    return pixels / label->GetPixelsPerUnit();
}
