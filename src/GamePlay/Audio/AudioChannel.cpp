/*
 * Gives each load a number and passes its clip on only while that number is the latest, so a newer
 * load or a stop outdates the older ones without having to abort them.
 */
#include "GamePlay/Audio/AudioChannel.h"

#include "Core.Runtime/Resources/ResourceHelper.h"

void AudioChannel::Load(const std::string& path, Arrived arrived) {
    if (!source) {
        return;
    }
    const unsigned request = ++*latestRequest;
    // With requests 1 and 2 under way, clip 1 finds the counter at 2 and is dropped. The counter
    // is shared and the source copied, so the callback needs nothing of the channel itself.
    ResourceHelper::GetInstance()->LoadAudioClipAsync(
        path, [request, latest = latestRequest, target = source, arrived](Ref<AudioClip> clip) {
            if (request == *latest && target) {
                arrived(clip);
            }
        });
}

void AudioChannel::Stop() {
    // Otherwise a clip still loading would start to play after the stop.
    CancelLoad();
    if (source) {
        source->Stop();
    }
}

void AudioChannel::SetVolume(float volume) const {
    if (source) {
        source->SetVolume(volume);
    }
}
