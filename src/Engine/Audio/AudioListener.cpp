/*
 * Keeps the enabled listeners in the order they were enabled, and places world points relative to
 * the last one.
 */
#include "Engine/Audio/AudioListener.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Base/Immortal.h"
#include "Engine/Scene/Transform.h"

inline namespace Engine {
namespace {

std::vector<AudioListener*>& Listeners() {
    return Immortal<std::vector<AudioListener*>>();
}

} // namespace

DEFINE_TYPE(AudioListener) {}

Vector3 AudioListener::Locate(Vector3 point) {
    if (Listeners().empty()) {
        return point;
    }
    const Transform& ears = Listeners().back()->GetTransform();
    return ears.InverseTransformDirection(point - ears.GetPosition());
}

void AudioListener::OnEnable() {
    Listeners().push_back(this);
}

void AudioListener::OnDisable() {
    // If this was the last in the list, the one enabled before it becomes the ears again.
    std::erase(Listeners(), this);
}

} // namespace Engine
