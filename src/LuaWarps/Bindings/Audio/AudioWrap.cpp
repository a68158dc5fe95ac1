/*
 * Registers the engine's audio types, so that scripts can build clips and control sources
 * directly, without the AudioManager. Members with accessors become properties, the others are
 * bound as fields.
 */
#include "Engine/Audio/AudioListener.h"
#include "Engine/Audio/AudioSource.h"
#include "LuaWarps/Bindings/Audio/AudioWraps.h"

void AudioWrap::Register(Module& module) {
    module.Enum<AudioRolloffMode>("AudioRolloffMode");
    // Registered by name alone: scripts can refer to the type, but this wrap gives it no members.
    module.Class<AudioListener>("AudioListener");

    // There is no constructor, so Create is the way to a new clip here. All four properties have
    // only a getter, which fixes a clip's format once it is made. The samples property is the
    // frame count, so it does not grow with the number of channels.
    module.Class<AudioClip>("AudioClip")
        .Function<&AudioClip::Create>(
            "Create", Params("name", "frames", "channels", "frequency", "read", "setPosition"),
            Defaults(nullptr))
        .Property<&AudioClip::GetLength>("length")
        .Property<&AudioClip::GetFrameCount>("samples")
        .Property<&AudioClip::GetChannels>("channels")
        .Property<&AudioClip::GetFrequency>("frequency");

    // A property with two functions reads through the first and writes through the second;
    // isPlaying has only the first, so scripts change it through Play, Pause and Stop.
    module.Class<AudioSource>("AudioSource")
        .Function<&AudioSource::Play>("Play")
        .Function<&AudioSource::PlayOneShot>("PlayOneShot", Params("shot", "volumeScale"),
                                             Defaults(1))
        .Function<&AudioSource::Pause>("Pause")
        .Function<&AudioSource::UnPause>("UnPause")
        .Function<&AudioSource::Stop>("Stop")
        .Property<&AudioSource::IsPlaying>("isPlaying")
        .Property<&AudioSource::GetClip, &AudioSource::SetClip>("clip")
        .Property<&AudioSource::GetTime, &AudioSource::SetTime>("time")
        .Property<&AudioSource::GetVolume, &AudioSource::SetVolume>("volume")
        .Variable<&AudioSource::playOnAwake>("playOnAwake")
        .Variable<&AudioSource::loop>("loop")
        .Variable<&AudioSource::mute>("mute")
        .Variable<&AudioSource::pitch>("pitch")
        .Variable<&AudioSource::spatialBlend>("spatialBlend")
        .Variable<&AudioSource::rolloffMode>("rolloffMode")
        .Variable<&AudioSource::minDistance>("minDistance")
        .Variable<&AudioSource::maxDistance>("maxDistance")
        .Variable<&AudioSource::spread>("spread");
}
