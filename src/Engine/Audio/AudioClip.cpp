/*
 * Holds decoded samples and hands them to OpenAL on first request. Samples come from a file, from
 * a script's callback or from another clip; the OpenAL buffer is made once, kept, and freed with
 * the clip.
 */
#include "Engine/Audio/AudioClip.h"

#include "Engine/Audio/AudioDevice.h"
#include "Engine/Base/FieldTable.h"

#include <AL/al.h>

#include <algorithm>

inline namespace Engine {

DEFINE_TYPE(AudioClip) {}

Ref<AudioClip> AudioClip::Decode(std::string_view bytes) {
    return MakeRef<AudioClip>(Samples::Decode(bytes));
}

Ref<AudioClip> AudioClip::Create(std::string name, int frames, int channels, int frequency,
                                 const PCMReaderCallback& read,
                                 const PCMSetPositionCallback& setPosition) {
    constexpr int BlockFrames = 4096;
    Samples samples = Samples::Silence(frames, channels, frequency);
    // For 10,000 frames the blocks begin at 0, 4096 and 8192, and the last has 1808 frames.
    // Without a reader the clip stays silent. `Silence` has already bounded the length, so the
    // index arithmetic fits an int.
    for (int first = 0; read && first < frames; first += BlockFrames) {
        const int count = std::min(BlockFrames, frames - first) * channels;
        const auto block = MakeRef<Array<float>>(std::vector<float>(count));
        setPosition(first);
        read(block);
        std::ranges::transform(block->items, samples.values.begin() + first * channels,
                               Samples::FromFloat);
    }
    const Ref<AudioClip> clip = MakeRef<AudioClip>(std::move(samples));
    clip->SetName(std::move(name));
    return clip;
}

AudioClip::~AudioClip() {
    // Without a current context there is nothing that an OpenAL call could act on.
    if (deviceBuffer != 0 && AudioDevice::IsOpen()) {
        alDeleteBuffers(1, &deviceBuffer);
    }
}

Ref<Asset> AudioClip::Clone() const {
    // Only the samples are copied. The copy makes its own device buffer, so each clip deletes just
    // the one it owns.
    const Ref<AudioClip> copy = MakeRef<AudioClip>(samples);
    copy->SetName(GetName());
    return copy;
}

unsigned AudioClip::GetDeviceBuffer() {
    if (deviceBuffer == 0) {
        alGenBuffers(1, &deviceBuffer);
        // OpenAL copies the data here and wants its size in bytes, not samples.
        alBufferData(deviceBuffer, samples.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                     samples.values.data(),
                     static_cast<ALsizei>(samples.values.size() * sizeof(std::int16_t)),
                     samples.frequency);
    }
    return deviceBuffer;
}

} // namespace Engine
