#pragma once

#include "Engine/UI/UIComponent.h"

inline namespace Engine {

/// Fades, locks or lets pointers through everything on and below its object. Groups above it count
/// too, unless it ignores them.
class CanvasGroup : public UIComponent {
    DECLARE_TYPE(CanvasGroup, UIComponent)

public:
    /// Whether no group on the object or above it locks it.
    static bool AllowsInteraction(const SceneObject& object);

    bool blocksRaycasts = true;

    float GetAlpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);
    bool IsIgnoreParentGroups() const { return ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value);

    void OnFieldsSet() override { SetAlpha(alpha); }
    void OnEnable() override { OnSwitched(); }
    void OnDisable() override { OnSwitched(); }

private:
    void OnSwitched() const;

    float alpha = 1;
    bool interactable = true;
    bool ignoreParentGroups = false;
};

} // namespace Engine
