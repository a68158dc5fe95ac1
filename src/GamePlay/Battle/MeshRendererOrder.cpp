/*
 * Registers the fields of both components by name and, when the first wakes, copies its layer name
 * and order onto the renderer of the same object; without a renderer nothing happens.
 */
#include "GamePlay/Battle/MeshRendererOrder.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/SceneObject.h"

DEFINE_TYPE(MeshRendererOrder) {
    table.Field<&MeshRendererOrder::layerName>("layerName")
        .Field<&MeshRendererOrder::order>("order");
}

DEFINE_TYPE(MeshRendererOrderView) {
    table.Field<&MeshRendererOrderView::layerName>("layerName")
        .Field<&MeshRendererOrderView::order>("order");
}

void MeshRendererOrder::Awake() {
    if (const Handle<Renderer> renderer = GetComponent<Renderer>()) {
        renderer->sortingLayerName = layerName;
        renderer->sortingOrder = order;
    }
}
