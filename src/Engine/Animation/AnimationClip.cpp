/*
 * Describes a clip's stored fields and keeps its length consistent with them. `OnFieldsSet`
 * rejects bad tracks and events and stretches the length to cover the rest, while `AddEvent` fits
 * a new event into the length that is there.
 */
#include "Engine/Animation/AnimationClip.h"

#include "Engine/Animation/AnimationTrack.h"

inline namespace Engine {

void AnimationEvent::Describe(FieldTable<AnimationEvent>& table) {
    table.Field<&AnimationEvent::time>("time")
        .Field<&AnimationEvent::functionName>("functionName")
        .Field<&AnimationEvent::stringParameter>("stringParameter");
}

DEFINE_TYPE(AnimationClip) {
    table.Field<&AnimationClip::length>("length")
        .Field<&AnimationClip::wrapMode>("wrapMode")
        .Field<&AnimationClip::tracks>("tracks")
        .Field<&AnimationClip::events>("events");
}

AnimationClip::AnimationClip() = default;
// Defined here because destroying the tracks needs the complete `AnimationTrack`, which this file
// includes.
AnimationClip::~AnimationClip() = default;

std::span<const AnimationTrack> AnimationClip::GetTracks() const {
    return tracks;
}

void AnimationClip::AddEvent(AnimationEvent event) {
    // With a length of 2, an event at 5 moves to 2 and one at -1 to 0.
    event.time = Clamp(event.time, 0.0f, length);
    events.push_back(std::move(event));
}

void AnimationClip::OnFieldsSet() {
    length = std::max(length, 0.0f);
    for (const AnimationTrack& track : tracks) {
        // Written as a negation so that NaN, for which every comparison is false, is rejected too.
        if (!(track.frameRate >= 0.001f)) {
            throw std::invalid_argument("a frame rate must be positive");
        }
        length = std::max(length, track.GetEndTime());
    }
    for (const AnimationEvent& event : events) {
        if (event.time < 0 || event.functionName.empty()) {
            throw std::invalid_argument("an event needs a function name and a time from 0 on");
        }
        // The length only grows: a stored 1 with a track ending at 1.5 and an event at 2 becomes
        // 2, so that event can be reached.
        length = std::max(length, event.time);
    }
}

} // namespace Engine
