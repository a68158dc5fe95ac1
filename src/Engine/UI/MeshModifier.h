#pragma once

#include "Engine/UI/Graphic.h"

inline namespace Engine {

/// Rewrites the mesh of the graphic on its object whenever that is rebuilt. Modifiers run in the
/// order of the components, and only while they are enabled.
class MeshModifier : public UIComponent {
    DECLARE_TYPE(MeshModifier, UIComponent)

public:
    virtual void ModifyMesh(MeshBuilder& mesh) = 0;

    Handle<Graphic> GetGraphic() const { return GetComponent<Graphic>(); }

    void OnEnable() override { SetVerticesDirty(); }
    void OnDisable() override { SetVerticesDirty(); }

protected:
    void SetVerticesDirty() const;

    /// The setter of a value that changes the mesh.
    template <class T>
    void SetVisual(T& field, const std::type_identity_t<T>& value) {
        if (Change(field, value)) {
            SetVerticesDirty();
        }
    }
};

} // namespace Engine
