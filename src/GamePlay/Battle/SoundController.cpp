/*
 * Forwards the name in an animation event to `onEvent`, and drops it while no listener is set.
 */
#include "GamePlay/Battle/SoundController.h"

#include "Engine/Base/FieldTable.h"

DEFINE_TYPE(SoundController) {
    table.Method<&SoundController::OnAnimation>("OnAnimation")
        .Callbacks<&SoundController::onEvent>();
}

void SoundController::OnAnimation(const std::string& name) {
    if (onEvent) {
        onEvent(name);
    }
}
