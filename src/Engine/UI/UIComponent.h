#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/RectTransform.h"

inline namespace Engine {

/// A component that lives on a rectangle. Adding one gives its object a `RectTransform`.
///
/// Throughout the UI, a class that overrides a hook calls the one of its base too.
class UIComponent : public Component {
    DECLARE_TYPE(UIComponent, Component)

public:
    /// Throws for a copy or a template that was given a plain transform.
    RectTransform& GetRectTransform() const;

    std::uint8_t GetKinds() const override { return uiKind; }

    // These reach only components that are active and enabled.

    /// The rectangle has a new size or pivot.
    virtual void OnRectChanged() {}
    /// The canvas above has come, gone, or changed its scale.
    virtual void OnCanvasChanged() {}
    /// A canvas group on this object or above it has changed what is interactable.
    virtual void OnCanvasGroupChanged() {}

protected:
    UIComponent() = default;

    /// Stores `value`, and returns whether it is new.
    template <class T>
    static bool Change(T& field, const std::type_identity_t<T>& value) {
        if (field == value) {
            return false;
        }
        field = value;
        return true;
    }

    /// Calls a hook on this object and on every active one below it.
    void Broadcast(void (UIComponent::*hook)()) const;
};

} // namespace Engine
