#pragma once

#include "Engine/UI/Image.h"
#include "GamePlay/Widgets/ButtonEx.h"

/// Recolours every image under a `ButtonEx` with the button's normal or disabled colour when its
/// interactable flag changes. Sits on the button's object, which owns it; main thread.
class ButtonExGraphics final : public Component {
    DECLARE_TYPE(ButtonExGraphics, Component)

public:
    std::vector<Handle<Image>> images;
    Handle<ButtonEx> buttonEx;

    void ChangeColor(bool interactable);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};
