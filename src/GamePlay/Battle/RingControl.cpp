/*
 * Copies the fields into the material of `mesh` at each update, so the setters need only store
 * their values. The material is fetched anew each time, and without one the update is skipped.
 */
#include "GamePlay/Battle/RingControl.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshRenderer.h"

DEFINE_TYPE(RingControl) {
    table.Field<&RingControl::mesh>("mesh")
        .Field<&RingControl::color>("color")
        .Field<&RingControl::degree>("degree")
        .Field<&RingControl::size>("size");
}

void RingControl::Update() {
    static const PropertyId colorId("_Color"), degreeId("_Degree"), sizeId("_Size");
    if (const Ref<Material> material = mesh ? mesh->GetMaterial() : nullptr) {
        material->SetColor(colorId, color);
        material->SetFloat(degreeId, degree);
        // The default `size` of 1 reaches the shader as 0, and 1.5 as 0.5.
        material->SetFloat(sizeId, size - 1);
    }
}
