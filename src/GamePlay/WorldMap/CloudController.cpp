/*
 * Caps the life left to cloud particles that have drifted off the screen, so that they enter their
 * fade. Start takes the particle system and measures the screen once; Update then projects each
 * live particle and edits it in place.
 */
#include "GamePlay/WorldMap/CloudController.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Screen.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"

DEFINE_TYPE(CloudController) {
    table.Field<&CloudController::fadeTime>("fadeTime");
}

namespace {

/// Beyond the screen's far edges.
constexpr int margin = 100;

} // namespace

void CloudController::Start() {
    particle = GetComponent<ParticleSystem>();
    // A 1920 by 1080 screen gives an area up to 2020 by 1180. The left and bottom edges stay at 0,
    // and a later change of resolution is not picked up.
    screen = {0, 0, static_cast<float>(Screen::GetWidth() + margin),
              static_cast<float>(Screen::GetHeight() + margin)};
}

void CloudController::Update() {
    const Handle<Camera> camera = Camera::GetMain();
    if (!camera || !particle) {
        return;
    }
    // The live particles are changed where they are, so no buffer of them is needed.
    const Matrix4x4 toWorld = particle->simulationSpace == ParticleSpace::World
                                  ? Matrix4x4()
                                  : GetTransform().GetLocalToWorldMatrix();
    for (Particle& each : particle->GetParticles()) {
        // The cap only shortens: at a fadeTime of 2, an outside particle with 7 seconds left drops
        // to 2, while one with 1.5 keeps them.
        if (each.remainingLifetime <= fadeTime) {
            continue;
        }
        const Vector3 point = camera->WorldToScreenPoint(toWorld.MultiplyPoint3x4(each.position));
        if (!screen.Contains({point.x, point.y})) {
            each.remainingLifetime = fadeTime;
        }
    }
}
