/*
 * Turns overlaps into enter, stay and exit reports by comparing the touches of this step with
 * those of the last. `Step` gathers them with `FindTouches`, stores them for next time, and
 * reports the ends before the beginnings.
 */
#include "Engine/Physics/ContactReceiver.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/SceneObject.h"

#include <algorithm>

inline namespace Engine {

DEFINE_TYPE(ContactReceiver) {}

void ContactReceiver::Step() {
    const std::vector<Touch> now = FindTouches();
    // Stored before any report, and both loops run over local lists, so an `OnContact` that
    // disables this component may clear `touching` without upsetting them.
    const std::vector<Touch> before = std::exchange(touching, now);
    for (const Touch& touch : before) {
        if (std::ranges::find(now, touch) == now.end()) {
            Report(ContactPhase::Exit, touch);
        }
    }
    for (const Touch& touch : now) {
        const bool isNew = std::ranges::find(before, touch) == before.end();
        Report(isNew ? ContactPhase::Enter : ContactPhase::Stay, touch);
    }
}

std::vector<ContactReceiver::Touch> ContactReceiver::FindTouches() const {
    std::vector<Touch> touches;
    for (const Handle<Collider>& own : GetSceneObject().GetComponents<Collider>()) {
        for (Collider* other : own->FindOverlaps()) {
            // The flag is part of what is compared, so changing `isTrigger` during a touch reports
            // an exit and then an enter.
            const Touch touch{other, own->isTrigger || other->isTrigger};
            if (&other->GetSceneObject() != &GetSceneObject() &&
                std::ranges::find(touches, touch) == touches.end()) {
                touches.push_back(touch);
            }
        }
    }
    return touches;
}

void ContactReceiver::Report(ContactPhase phase, const Touch& touch) {
    // Checked for each touch, since an earlier report may have destroyed the other collider or
    // disabled this component.
    if (touch.other && IsActiveAndEnabled()) {
        Log::Guard([&] { OnContact({phase, touch.isTrigger, *touch.other}); });
    }
}

} // namespace Engine
