#pragma once

#include "Engine/Animation/Playhead.h"

inline namespace Engine {

/// One clip of an `Animation`, under its name there, and how far it has been played.
class AnimationState final : public RefCounted {
public:
    AnimationState(Ref<AnimationClip> clip, std::string name);

    /// Whether it plays. Turning it off leaves the pose and the time as they are.
    bool enabled = false;
    /// A negative one plays backwards.
    float speed = 1;

    const std::string& GetName() const { return name; }
    const Ref<AnimationClip>& GetClip() const { return clip; }
    float GetLength() const { return clip->GetLength(); }

    /// At first the clip's.
    WrapMode GetWrapMode() const { return playhead.wrapMode; }
    void SetWrapMode(WrapMode mode) { playhead.wrapMode = mode; }

    /// In seconds; it runs on past the end of a clip that repeats.
    float GetTime() const { return static_cast<float>(playhead.GetTime()); }
    void SetTime(float seconds) { playhead.Seek(seconds); }

    /// In lengths of the clip.
    float GetNormalizedTime() const { return GetLength() > 0 ? GetTime() / GetLength() : 0; }
    void SetNormalizedTime(float value) { SetTime(value * GetLength()); }

private:
    friend class Animation;

    void Stop();
    bool HasRunOut() const;

    Ref<AnimationClip> clip;
    std::string name;
    Playhead playhead;
};

} // namespace Engine
