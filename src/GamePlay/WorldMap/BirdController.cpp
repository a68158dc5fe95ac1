/*
 * Works out a central screen rectangle once in `Start`, then checks the object's projected
 * position against it in `Update` until the particles have been played.
 */
#include "GamePlay/WorldMap/BirdController.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Screen.h"
#include "Engine/Scene/SceneObject.h"

DEFINE_TYPE(BirdController) {
    table.Field<&BirdController::isHasPlay>("isHasPlay");
}

void BirdController::Start() {
    particle = GetComponent<ParticleSystem>();
    const int width = Screen::GetWidth();
    const int height = Screen::GetHeight();
    // Multiplying before dividing keeps the integer fractions from becoming 0. A 1920 by 1080
    // screen gives a corner at 720, 405 and a size of 480 by 270.
    central = {static_cast<float>(width * 3 / 8), static_cast<float>(height * 3 / 8),
               static_cast<float>(width / 4), static_cast<float>(height / 4)};
}

void BirdController::Update() {
    const Handle<Camera> camera = Camera::GetMain();
    if (!camera || !particle || isHasPlay) {
        return;
    }
    const Vector3 point = camera->WorldToScreenPoint(GetTransform().GetPosition());
    if (central.Contains({point.x, point.y})) {
        isHasPlay = true;
        particle->Clear();
        particle->Play();
    }
}
