/*
 * Drives one optional voice for the clip and a list of voices for one-shots. `Play` and
 * `PlayOneShot` create them; `Step` then gives them a fresh mix each frame, moves them on and
 * drops those that have ended. `Mix` works out loudness and direction from the fields and the
 * listener. One `paused` flag covers all the voices.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Audio/AudioListener.h"
#include "Engine/Base/FieldTable.h"
#include "Engine/Scene/Time.h"
#include "Engine/Scene/Transform.h"

inline namespace Engine {
namespace {

constexpr float MinPitch = 0.01f;
constexpr float MaxPitch = 10;
/// Beyond this the oldest gives way: one source must not take all of the device's channels.
constexpr std::size_t MaxOneShots = 32;

} // namespace

DEFINE_TYPE(AudioSource) {
    table.Field<&AudioSource::clip>("clip")
        .Field<&AudioSource::volume>("volume")
        .Field<&AudioSource::playOnAwake>("playOnAwake")
        .Field<&AudioSource::loop>("loop")
        .Field<&AudioSource::mute>("mute")
        .Field<&AudioSource::pitch>("pitch")
        .Field<&AudioSource::spatialBlend>("spatialBlend")
        .Field<&AudioSource::rolloffMode>("rolloffMode")
        .Field<&AudioSource::minDistance>("minDistance")
        .Field<&AudioSource::maxDistance>("maxDistance")
        .Field<&AudioSource::spread>("spread");
}

AudioSource::OneShot::OneShot(const Ref<AudioClip>& clip, const VoiceMix& mix, float volumeScale)
    : voice(clip, Adapt(mix, volumeScale), 0), volumeScale(volumeScale) {}

VoiceMix AudioSource::OneShot::Adapt(VoiceMix mix, float volumeScale) {
    mix.gain = Clamp01(mix.gain * volumeScale);
    // A looping source must not make its one-shots loop too, or they would not end and leave the
    // list.
    mix.loop = false;
    return mix;
}

void AudioSource::SetClip(Ref<AudioClip> value) {
    // Setting the same clip again leaves it playing undisturbed.
    if (value != clip) {
        voice.reset();
        clip = std::move(value);
    }
}

float AudioSource::GetTime() const {
    return voice ? static_cast<float>(voice->GetTime()) : startTime;
}

void AudioSource::SetTime(float seconds) {
    const float time = Clamp(seconds, 0.0f, std::numeric_limits<float>::max());
    if (voice) {
        // A new voice is built at the new time, so the paused state has to be passed on to it.
        voice.emplace(clip, Mix(), time).SetPaused(paused);
    } else {
        startTime = time;
    }
}

void AudioSource::Play() {
    // Read before `UnPause`, which clears the flag. Calling `Play` on a voice that is not paused
    // restarts it.
    const bool resumes = paused && voice;
    UnPause();
    if (!resumes && clip && IsActiveAndEnabled()) {
        // The start time is used up here, so the `Play` after this one begins at 0. While the
        // source is disabled or has no clip, it is kept.
        voice.emplace(clip, Mix(), std::exchange(startTime, 0));
    }
}

void AudioSource::PlayOneShot(const Ref<AudioClip>& shot, float volumeScale) {
    if (!shot || !IsActiveAndEnabled()) {
        return;
    }
    if (oneShots.size() == MaxOneShots) {
        // New shots join at the back, so the front is the oldest.
        oneShots.pop_front();
    }
    oneShots.emplace_back(shot, Mix(), volumeScale).voice.SetPaused(paused);
}

void AudioSource::Stop() {
    voice.reset();
    oneShots.clear();
    paused = false;
}

void AudioSource::OnEnable() {
    JoinStage(*this, Stage::Effects);
    if (playOnAwake) {
        Play();
    }
}

void AudioSource::Step() {
    if (!IsPlaying()) {
        return;
    }
    const auto playsOn = [](Voice& playing, const VoiceMix& mix) {
        playing.SetMix(mix);
        playing.Advance(Time::GetUnscaledDeltaTime());
        return !playing.HasEnded();
    };
    const VoiceMix mix = Mix();
    if (voice && !playsOn(*voice, mix)) {
        voice.reset();
    }
    // The shared mix carries the source's own loop flag and gain, so it is adapted again for each
    // shot every frame.
    oneShots.remove_if(
        [&](OneShot& shot) { return !playsOn(shot.voice, OneShot::Adapt(mix, shot.volumeScale)); });
}

void AudioSource::SetPaused(bool value) {
    // Pausing with nothing to pause has no effect, so that a sound started later is not held back.
    paused = value && (voice || !oneShots.empty());
    if (voice) {
        voice->SetPaused(paused);
    }
    for (OneShot& shot : oneShots) {
        shot.voice.SetPaused(paused);
    }
}

VoiceMix AudioSource::Mix() const {
    VoiceMix mix{
        .gain = mute ? 0 : volume, .pitch = Clamp(pitch, MinPitch, MaxPitch), .loop = loop};
    // With spread 180, blend 0.5 and a sound directly to the right, focus is 0.5 and the pan 1 *
    // 0.5 * 0.5 = 0.25. If attenuation is 0.5, the gain is scaled by 0.75, halfway between 1 and
    // 0.5.
    if (const float blend = Clamp01(spatialBlend); blend > 0) {
        const Vector3 offset = AudioListener::Locate(GetTransform().GetPosition());
        const float focus = 1 - Clamp01(spread / 360);
        mix.gain *= Lerp(1, Attenuation(offset.Magnitude()), blend);
        mix.pan = Clamp(offset.Normalized().x, -1.0f, 1.0f) * focus * blend;
        mix.positional = true;
    }
    return mix;
}

float AudioSource::Attenuation(float distance) const {
    if (distance <= minDistance) {
        return 1;
    }
    if (rolloffMode == AudioRolloffMode::Linear) {
        // From 1 to 5, a distance of 2 gives 0.75. The distance is above the minimum here, so
        // being below the maximum also proves that the two differ and the division is sound.
        return distance < maxDistance ? InverseLerp(maxDistance, minDistance, distance) : 0;
    }
    // With a minimum of 1, a distance of 4 gives 0.25. The clamp matters when the maximum is set
    // below the minimum, where the quotient would exceed 1.
    return Clamp01(minDistance / std::min(distance, maxDistance));
}

} // namespace Engine
