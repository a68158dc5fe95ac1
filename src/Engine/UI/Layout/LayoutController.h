#pragma once

#include "Engine/UI/UIComponent.h"

inline namespace Engine {

/// A component that places or sizes rectangles: its own, or its children's.
class LayoutController : public UIComponent {
    DECLARE_TYPE(LayoutController, UIComponent)

public:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    void OnTransformParentChanged() override { SetDirty(); }

    std::uint8_t GetKinds() const override { return uiKind | layoutControllerKind; }

protected:
    LayoutController() = default;

    void SetDirty() const;

    /// The setter of a value that changes the layout.
    template <class T>
    void Set(T& field, const std::type_identity_t<T>& value) {
        if (Change(field, value)) {
            SetDirty();
        }
    }
};

} // namespace Engine
