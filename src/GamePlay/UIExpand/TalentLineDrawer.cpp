/*
 * Turns the positions of the object's children into a line mesh for the UI. `Awake` copies them,
 * with the colours and width, into the line renderer once and marks the vertices dirty;
 * `OnPopulateMesh` then bakes that renderer into a shared work mesh and copies the result into the
 * builder.
 */
#include "GamePlay/UIExpand/TalentLineDrawer.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Base/Immortal.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/MeshBuilder.h"

namespace {

/// Where each line is baked before its builder takes a copy.
struct WorkMesh {
    const Ref<Mesh> mesh = MakeRef<Mesh>();
};

} // namespace

DEFINE_TYPE(TalentLineDrawer) {
    table.Field<&TalentLineDrawer::LineWidth>("LineWidth")
        .Field<&TalentLineDrawer::StartColor>("StartColor")
        .Field<&TalentLineDrawer::EndColor>("EndColor")
        .Field<&TalentLineDrawer::lineRenderer>("lineRenderer");
}

void TalentLineDrawer::Awake() {
    // Replaces whatever the field table put in `lineRenderer`.
    lineRenderer = GetComponent<LineRenderer>();
    if (!lineRenderer) {
        return;
    }
    lineRenderer->SetEnabled(false);
    const Transform& own = GetTransform();
    const int count = own.GetChildCount();
    lineRenderer->SetPositionCount(count);
    for (int i = 0; i < count; ++i) {
        lineRenderer->SetPosition(i, own.GetChild(i).GetLocalPosition());
    }
    lineRenderer->startColor = StartColor;
    lineRenderer->endColor = EndColor;
    lineRenderer->startWidth = LineWidth;
    lineRenderer->endWidth = LineWidth;
    SetVerticesDirty();
}

void TalentLineDrawer::OnPopulateMesh(MeshBuilder& builder) {
    builder.Clear();
    if (!lineRenderer) {
        return;
    }
    Mesh& work = *Immortal<WorkMesh>().mesh;
    // The work mesh is shared by all drawers, so the previous bake has to go first.
    work.Clear();
    const Handle<Canvas> canvas = GetCanvas();
    lineRenderer->BakeMesh(work, canvas ? canvas->GetWorldCamera() : nullptr);
    const std::vector<Vector3>& positions = work.GetVertices();
    const std::vector<Color>& colors = work.GetColors();
    const std::vector<Vector2>& uvs = work.GetUVs(0);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        // Colours and texture coordinates may be fewer than the positions; the rest get white and
        // zero.
        builder.AddVertex({.position = positions[i],
                           .color = Color32::From(i < colors.size() ? colors[i] : Color::White()),
                           .uv0 = i < uvs.size() ? uvs[i] : Vector2()});
    }
    const std::vector<int>& triangles = work.GetTriangles();
    // Steps by whole triangles: seven indices give two, and the odd one is ignored.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        builder.AddTriangle(triangles[i], triangles[i + 1], triangles[i + 2]);
    }
}
