#include "Engine/Audio/Voice.h"

#include "Engine/Audio/AudioDevice.h"
#include "Engine/Math/Scalar.h"

#include <AL/al.h>
#include <AL/alext.h>

inline namespace Engine {

Voice::Voice(Ref<AudioClip> clip, const VoiceMix& mix, double time)
    : clip(std::move(clip)), mix(mix), time(time) {
    // Folds a time beyond the end back into a loop, or ends at once.
    FollowFrames(0);
    if (AudioDevice::IsOpen() && !ended) {
        TakeChannel();
    }
}

Voice::~Voice() {
    if (HasChannel()) {
        alDeleteSources(1, &channel);
    }
}

void Voice::SetMix(const VoiceMix& value) {
    mix = value;
    if (!HasChannel()) {
        return;
    }
    alSourcef(channel, AL_GAIN, mix.gain);
    alSourcef(channel, AL_PITCH, mix.pitch);
    alSourcei(channel, AL_LOOPING, mix.loop);
    alSourcei(channel, AL_SOURCE_SPATIALIZE_SOFT, mix.positional);
    // The gain already holds the distance, so the device is told only a direction.
    alSource3f(channel, AL_POSITION, mix.pan, 0, -std::sqrt(1 - mix.pan * mix.pan));
}

void Voice::SetPaused(bool value) {
    if (value == paused) {
        return;
    }
    paused = value;
    if (!HasChannel()) {
        return;
    }
    // Playing a channel that has run out would start it again.
    FollowChannel();
    if (!ended) {
        paused ? alSourcePause(channel) : alSourcePlay(channel);
    }
}

void Voice::Advance(float seconds) {
    if (HasChannel()) {
        FollowChannel();
    } else if (!paused) {
        FollowFrames(seconds);
    }
}

void Voice::TakeChannel() {
    const unsigned buffer = clip->GetDeviceBuffer();
    // Leaves `channel` at 0 when all are taken.
    alGenSources(1, &channel);
    if (channel == 0) {
        return;
    }
    alSourcei(channel, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(channel, AL_ROLLOFF_FACTOR, 0);
    alSourcef(channel, AL_SEC_OFFSET, static_cast<float>(time));
    SetMix(mix);
    alSourcePlay(channel);
}

bool Voice::HasChannel() const {
    return channel != 0 && AudioDevice::IsOpen();
}

void Voice::FollowChannel() {
    ALint state = AL_STOPPED;
    ALfloat offset = 0;
    alGetSourcei(channel, AL_SOURCE_STATE, &state);
    alGetSourcef(channel, AL_SEC_OFFSET, &offset);
    ended = state == AL_STOPPED;
    time = offset;
}

void Voice::FollowFrames(float seconds) {
    const double length = clip->GetSamples().GetSeconds();
    time += static_cast<double>(seconds) * mix.pitch;
    if (mix.loop && length > 0) {
        time = std::fmod(time, length);
    } else {
        ended = time >= length;
    }
}

} // namespace Engine
