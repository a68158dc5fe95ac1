/*
 * Builds the collider's mesh once at Start and hands clicks reported by the scripts to
 * clickAction.
 */
#include "GamePlay/Widgets/ColliderButton.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Render/Mesh.h"

DEFINE_TYPE(ColliderButton) {
    table.Field<&ColliderButton::meshCollider>("meshCollider")
        .Field<&ColliderButton::meshVertices>("meshVertices")
        .Field<&ColliderButton::meshTriangles>("meshTriangles")
        .Callbacks<&ColliderButton::clickAction>();
}

void ColliderButton::OnClick() {
    if (clickAction) {
        clickAction();
    }
}

void ColliderButton::Start() {
    const Ref<Mesh> mesh = MakeRef<Mesh>();
    mesh->SetVertices(meshVertices->items);
    // Triangles index into the vertices, so the vertices have to be set first.
    mesh->SetTriangles(meshTriangles->items);
    meshCollider->SetSharedMesh(mesh);
}
