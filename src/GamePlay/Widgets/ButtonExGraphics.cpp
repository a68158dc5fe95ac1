/*
 * Follows the button's interactable event while enabled and paints the images gathered at Awake.
 */
#include "GamePlay/Widgets/ButtonExGraphics.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Scene/SceneObject.h"

DEFINE_TYPE(ButtonExGraphics) {}

void ButtonExGraphics::Awake() {
    // Gathered once, so images added under the button later keep their own colour.
    images = GetComponentsInChildren<Image>(true);
    buttonEx = GetComponent<ButtonEx>();
}

void ButtonExGraphics::OnEnable() {
    buttonEx->onInteractableChanged += {this, &ButtonExGraphics::ChangeColor};
}

void ButtonExGraphics::OnDisable() {
    // The button may already be gone by the time this is disabled.
    if (buttonEx) {
        buttonEx->onInteractableChanged -= {this, &ButtonExGraphics::ChangeColor};
    }
}

void ButtonExGraphics::ChangeColor(bool interactable) {
    const StateColors& colors = buttonEx->GetColors();
    const Color color = interactable ? colors.normalColor : colors.disabledColor;
    for (const Handle<Image>& image : images) {
        if (image) {
            image->SetColor(color);
        }
    }
}
