#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

inline namespace Engine {

/// Uncompressed sound, mono or stereo. A frame is one sample for each channel.
struct Samples {
    static constexpr int MaxFrequency = 384'000;
    /// About 50 minutes of stereo at 44.1 kHz.
    static constexpr int MaxCount = 1 << 28;

    int channels = 1;
    int frequency = 44'100;
    /// Interleaved.
    std::vector<std::int16_t> values;

    /// Reads an Ogg Vorbis file, or a WAV file of 8 to 32-bit integers or of floats. Throws when
    /// it is neither. Any thread.
    static Samples Decode(std::string_view file);

    /// Throws for a layout that cannot be played, or more than `MaxCount` samples.
    static Samples Silence(std::int64_t frames, int channels, int frequency);

    /// Clamps to -1..1.
    static std::int16_t FromFloat(float sample);

    int GetFrameCount() const { return static_cast<int>(values.size()) / channels; }
    double GetSeconds() const { return static_cast<double>(GetFrameCount()) / frequency; }
};

} // namespace Engine
