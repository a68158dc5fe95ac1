/*
 * Seeds its flag from the renderer on waking, or with false without one; the visibility callbacks
 * then update it.
 */
#include "GamePlay/WorldMap/BuildingNode.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Scene/SceneObject.h"

DEFINE_TYPE(BuildingNode) {}

void BuildingNode::Awake() {
    const Handle<Renderer> renderer = GetComponent<Renderer>();
    isVisible = renderer && renderer->IsVisible();
}
