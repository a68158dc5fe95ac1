#pragma once

#include "Engine/Animation/WrapMode.h"
#include "Engine/Base/Asset.h"

#include <span>

inline namespace Engine {

struct AnimationTrack;

/// When a playing clip passes `time`, the method `functionName` is called with the text on every
/// component of the animated object that has it (`FieldTable::Method`).
struct AnimationEvent {
    static void Describe(FieldTable<AnimationEvent>& table);

    float time = 0;
    std::string functionName;
    std::string stringParameter;
};

/// Keys for a tree of objects, and events. `Animator` and `Animation` both play it.
class AnimationClip final : public Asset {
    DECLARE_TYPE(AnimationClip, Asset)

public:
    AnimationClip();
    ~AnimationClip() override;

    WrapMode wrapMode = WrapMode::Once;

    /// In seconds: as authored, or up to its last key or event if that is later.
    float GetLength() const { return length; }

    std::span<const AnimationTrack> GetTracks() const;
    const std::vector<AnimationEvent>& GetEvents() const { return events; }
    /// Its time is clamped into the clip.
    void AddEvent(AnimationEvent event);

    void OnFieldsSet() override;

private:
    float length = 0;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
};

} // namespace Engine
