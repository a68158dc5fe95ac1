#pragma once

#include "Engine/Audio/Voice.h"
#include "Engine/Base/EnumInfo.h"
#include "Engine/Math/Scalar.h"
#include "Engine/Scene/Stepped.h"

#include <list>

inline namespace Engine {

enum class AudioRolloffMode {
    /// Half as loud at twice the distance; no quieter beyond the maximum distance.
    Logarithmic,
    /// Silent from the maximum distance on.
    Linear,
};
ENUM_NAMES(AudioRolloffMode, Logarithmic, Linear);

/// Plays its clip, and any number of one-shots over it, in unscaled time. Changes to its fields
/// are heard from the end of the frame. Disabling it stops everything; a disabled one plays
/// nothing.
class AudioSource final : public Component, private Stepped {
    DECLARE_TYPE(AudioSource, Component)

public:
    bool playOnAwake = true;
    bool loop = false;
    bool mute = false;
    /// Speeds the sound up too.
    float pitch = 1;
    /// From 0, the same everywhere, to 1, heard from where the object is.
    float spatialBlend = 0;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    /// Within this distance it is at full volume.
    float minDistance = 1;
    float maxDistance = 500;
    /// The angle that it fills around the listener: at 0 it is a point, at 360 it has no direction.
    float spread = 0;

    float GetVolume() const { return volume; }
    /// Clamped to 0..1.
    void SetVolume(float value) { volume = Clamp01(value); }

    const Ref<AudioClip>& GetClip() const { return clip; }
    /// Another clip stops the one that plays.
    void SetClip(Ref<AudioClip> value);

    /// Seconds into the clip. Set while it is stopped, it is where the next `Play` begins.
    float GetTime() const;
    void SetTime(float seconds);

    /// Starts the clip again, or goes on after `Pause`.
    void Play();
    void PlayOneShot(const Ref<AudioClip>& shot, float volumeScale = 1);
    void Pause() { SetPaused(true); }
    void UnPause() { SetPaused(false); }
    void Stop();

    /// One-shots count. It turns false between frames, never between two reads in one callback.
    bool IsPlaying() const { return !paused && (voice || !oneShots.empty()); }

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnFieldsSet() override { SetVolume(volume); }

private:
    struct OneShot {
        OneShot(const Ref<AudioClip>& clip, const VoiceMix& mix, float volumeScale);
        static VoiceMix Adapt(VoiceMix mix, float volumeScale);

        Voice voice;
        float volumeScale;
    };

    void Step() override;
    void SetPaused(bool value);
    VoiceMix Mix() const;
    float Attenuation(float distance) const;

    Ref<AudioClip> clip;
    float volume = 1;

    std::optional<Voice> voice;
    std::list<OneShot> oneShots;
    float startTime = 0;
    bool paused = false;
};

} // namespace Engine
