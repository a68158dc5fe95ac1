/*
 * Takes the material of the first mesh renderer found on the object or below it, and writes
 * `degree` into its "_Degree" at each update. Without such a renderer `m` keeps its value.
 */
#include "GamePlay/Battle/SectorControl.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/SceneObject.h"

DEFINE_TYPE(SectorControl) {
    table.Field<&SectorControl::degree>("degree").Field<&SectorControl::m>("m");
}

void SectorControl::Start() {
    if (const Handle<MeshRenderer> renderer = GetComponentInChildren<MeshRenderer>()) {
        m = renderer->GetMaterial();
    }
}

void SectorControl::Update() {
    static const PropertyId degreeId("_Degree");
    if (m) {
        m->SetFloat(degreeId, degree);
    }
}
