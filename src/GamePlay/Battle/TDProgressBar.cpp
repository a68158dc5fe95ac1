/*
 * Feeds a bar's shader two values each frame and turns the bar parallel to the camera's plane.
 * Start fetches the material and the camera, and Update skips the part whose object was not found.
 * SetPercent only stores its value, which the next Update shows.
 */
#include "GamePlay/Battle/TDProgressBar.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Time.h"
#include "GamePlay/Battle/BattleMarkers.h"

DEFINE_TYPE(TDProgressBar) {
    table.Field<&TDProgressBar::lookTarget>("lookTarget")
        .Field<&TDProgressBar::progressGo>("progressGo")
        .Field<&TDProgressBar::speed>("speed");
}

void TDProgressBar::SetPercent(float p) {
    // Measured against the last value, not the trailing one: after a fall from 0.9 to 0.4, a rise
    // to 0.5 puts the trailing value at 0.5 and ends the trail.
    if (p > Percent) {
        Percent2 = p;
    }
    Percent = p;
}

void TDProgressBar::Start() {
    if (const Handle<SpriteRenderer> renderer =
            progressGo ? progressGo->GetComponent<SpriteRenderer>() : nullptr) {
        progressMat = renderer->GetMaterial();
    }
    if (lookTarget) {
        lookCamera = lookTarget->GetComponent<Camera>();
    }
}

void TDProgressBar::Update() {
    if (lookTarget && lookCamera) {
        Face();
    }
    if (progressMat) {
        ShowPercents();
    }
}

void TDProgressBar::Face() const {
    // Turned against the camera's forward axis rather than towards the camera, so that bars all
    // over the screen stand parallel.
    const Vector3 eye = lookTarget->GetPosition();
    // This drops the part of the offset that lies along the camera's axis, so the bar looks at the
    // point of the camera's plane straight across from it.
    const Vector3 away =
        Vector3::ProjectOnPlane(GetTransform().GetPosition() - eye, lookTarget->GetForward());
    GetTransform().LookAt(eye + away, Vector3::Up());
}

void TDProgressBar::ShowPercents() {
    static const PropertyId valueId("_Value"), value2Id("_Value2");
    progressMat->SetFloat(valueId, Percent);
    if (Percent < Percent2) {
        Percent2 = TrailDown(Percent2, Percent, speed * Time::GetDeltaTime());
    }
    progressMat->SetFloat(value2Id, Percent2);
}
