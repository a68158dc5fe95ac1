/*
 * Finds the line renderer once in `Start`, then sets its two points from the ends' current
 * positions, there and in each `LateUpdate`.
 */
#include "GamePlay/WorldMap/LineController.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"

DEFINE_TYPE(LineController) {
    table.Field<&LineController::source>("source").Field<&LineController::target>("target");
}

void LineController::Start() {
    line = GetComponent<LineRenderer>();
    Place();
}

void LineController::Place() {
    if (!line) {
        return;
    }
    if (!source || !target) {
        // This also clears a line drawn before an end went missing.
        line->SetPositionCount(0);
        return;
    }
    line->SetPositionCount(2);
    line->SetPosition(0, source->GetPosition());
    line->SetPosition(1, target->GetPosition());
}
