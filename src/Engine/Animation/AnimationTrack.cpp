/*
 * Lists a track's authored fields and works out when the last of its properties ends.
 */
#include "Engine/Animation/AnimationTrack.h"

#include "Engine/Render/Sprite.h"

inline namespace Engine {

void AnimationTrack::Describe(FieldTable<AnimationTrack>& table) {
    table.Field<&AnimationTrack::path>("path")
        .Field<&AnimationTrack::interpolation>("interpolation")
        .Field<&AnimationTrack::localPosition>("localPosition")
        .Field<&AnimationTrack::localEulerAngles>("localEulerAngles")
        .Field<&AnimationTrack::localScale>("localScale")
        .Field<&AnimationTrack::active>("active")
        .Field<&AnimationTrack::anchoredPosition>("anchoredPosition")
        .Field<&AnimationTrack::sizeDelta>("sizeDelta")
        .Field<&AnimationTrack::color>("color")
        .Field<&AnimationTrack::alpha>("alpha")
        .Field<&AnimationTrack::sprite>("sprite")
        .Field<&AnimationTrack::frames>("frames")
        .Field<&AnimationTrack::frameRate>("frameRate");
}

// Properties without keys count as 0, so they never lengthen the result. Frames end when the last
// one has had its full time: 6 frames at 12 a second end at 0.5 seconds, although the last of them
// appears at about 0.42. Every new keyed property has to join this list, or its last keys would
// not count.
float AnimationTrack::GetEndTime() const {
    return std::max({localPosition.GetEndTime(), localEulerAngles.GetEndTime(),
                     localScale.GetEndTime(), active.GetEndTime(), anchoredPosition.GetEndTime(),
                     sizeDelta.GetEndTime(), color.GetEndTime(), alpha.GetEndTime(),
                     sprite.GetEndTime(), static_cast<float>(frames.size()) / frameRate});
}

} // namespace Engine
