/*
 * Stores the layout values of one object and hands them out unchanged through the `ILayoutElement`
 * getters. Each setter goes through `Set`, which asks for a new layout only when `Change` reports
 * that the field changed. `LayoutGroup::Measure` reads the ignore flag from the child it is
 * looking at, so that flag works on the parent's group and not on this object's own sizes.
 */
#pragma once

#include "Engine/UI/Layout/ILayoutElement.h"
#include "Engine/UI/UIComponent.h"

inline namespace Engine {

/// Sizes that hold over what a graphic or a group on its object asks for; -1 leaves one to them.
class LayoutElement : public UIComponent, public ILayoutElement {
    DECLARE_TYPE(LayoutElement, UIComponent)

public:
    /// Whether the parent's group leaves the object alone.
    bool IsIgnoreLayout() const { return ignoreLayout; }
    void SetIgnoreLayout(bool value) { Set(ignoreLayout, value); }

    float GetMinWidth() override { return minWidth; }
    void SetMinWidth(float value) { Set(minWidth, value); }
    float GetPreferredWidth() override { return preferredWidth; }
    void SetPreferredWidth(float value) { Set(preferredWidth, value); }
    float GetFlexibleWidth() override { return flexibleWidth; }
    void SetFlexibleWidth(float value) { Set(flexibleWidth, value); }
    float GetMinHeight() override { return minHeight; }
    void SetMinHeight(float value) { Set(minHeight, value); }
    float GetPreferredHeight() override { return preferredHeight; }
    void SetPreferredHeight(float value) { Set(preferredHeight, value); }
    float GetFlexibleHeight() override { return flexibleHeight; }
    void SetFlexibleHeight(float value) { Set(flexibleHeight, value); }
    int GetLayoutPriority() override { return layoutPriority; }
    void SetLayoutPriority(int value) { Set(layoutPriority, value); }

    // A group looks for an enabled element only, so switching this one on or off can take its
    // object out of the group or bring it back without a field changing.
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    // Both arguments deduce `T`, so a setter's parameter must have exactly the type of its field.
    template <class T>
    void Set(T& field, T value) {
        if (Change(field, value)) {
            SetDirty();
        }
    }

    void SetDirty() const;

    bool ignoreLayout = false;
    float minWidth = -1;
    float preferredWidth = -1;
    float flexibleWidth = -1;
    float minHeight = -1;
    float preferredHeight = -1;
    float flexibleHeight = -1;
    int layoutPriority = 1;
};

} // namespace Engine
