#pragma once

#include "Engine/Audio/Samples.h"
#include "Engine/Base/Callback.h"
#include "Engine/Base/Collections.h"

inline namespace Engine {

/// A sound, held in memory uncompressed. It reaches the device when it is first heard.
class AudioClip final : public Asset {
    DECLARE_TYPE(AudioClip, Asset)

public:
    /// Fills the array with the next interleaved samples, from -1 to 1.
    using PCMReaderCallback =
        Callback<void(Ref<Array<float>>), "Engine.AudioClip.PCMReaderCallback">;
    /// Hears at which frame the next read begins.
    using PCMSetPositionCallback = Callback<void(int), "Engine.AudioClip.PCMSetPositionCallback">;

    /// From an Ogg Vorbis or WAV file; throws for anything else.
    static Ref<AudioClip> Decode(std::string_view bytes);

    /// Asks for all samples, block by block, before it returns.
    static Ref<AudioClip> Create(std::string name, int frames, int channels, int frequency,
                                 const PCMReaderCallback& read,
                                 const PCMSetPositionCallback& setPosition = {});

    explicit AudioClip(Samples samples) : samples(std::move(samples)) {}
    ~AudioClip() override;

    Ref<Asset> Clone() const override;

    const Samples& GetSamples() const { return samples; }
    /// In seconds.
    float GetLength() const { return static_cast<float>(samples.GetSeconds()); }
    int GetFrameCount() const { return samples.GetFrameCount(); }
    int GetChannels() const { return samples.channels; }
    int GetFrequency() const { return samples.frequency; }

private:
    friend class Voice;

    /// The device must be open.
    unsigned GetDeviceBuffer();

    Samples samples;
    unsigned deviceBuffer = 0;
};

} // namespace Engine
