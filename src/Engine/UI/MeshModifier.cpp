/*
 * Passes a modifier's change on to the graphic on its object, and does nothing without one.
 */
#include "Engine/UI/MeshModifier.h"

#include "Engine/Base/FieldTable.h"

inline namespace Engine {

DEFINE_TYPE(MeshModifier) {}

void MeshModifier::SetVerticesDirty() const {
    if (const Handle<Graphic> graphic = GetGraphic()) {
        graphic->SetVerticesDirty();
    }
}

} // namespace Engine
