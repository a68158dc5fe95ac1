/*
 * Turns Ogg Vorbis and WAV files into interleaved 16-bit samples. `Decode` picks the reader by the
 * file's first bytes, and both readers build their result through `Silence`, which checks
 * channels, frequency and length in one place. Failures are thrown as exceptions.
 */
#include "Engine/Audio/Samples.h"

#include "Engine/Math/Scalar.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <array>
#include <bit>
#include <memory>
#include <stdexcept>

inline namespace Engine {
namespace {

constexpr unsigned WavIntegers = 1;
constexpr unsigned WavFloats = 3;
constexpr unsigned WavExtensible = 0xFFFE;

std::uint32_t ReadLittleEndian(std::string_view bytes, std::size_t at, std::size_t size) {
    if (at + size > bytes.size()) {
        throw std::runtime_error("the WAV file is cut short");
    }
    std::uint32_t value = 0;
    // Goes from the last byte to the first, as the last is the most significant: 34 12 in hex
    // gives 0x1234. The result has room for a `size` of at most 4.
    for (std::size_t i = size; i-- > 0;) {
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

/// A chunk that claims more than the file holds gives what there is: recorders that write to a
/// pipe cannot go back to fill in the size.
std::string_view FindWavChunk(std::string_view file, std::string_view name) {
    // The first 12 bytes are "RIFF", a size and "WAVE". Each chunk then has a name and a size of 4
    // bytes each.
    for (std::size_t at = 12; at + 8 <= file.size();) {
        const std::size_t size = ReadLittleEndian(file, at + 4, 4);
        if (file.substr(at, 4) == name) {
            return file.substr(at + 8, size);
        }
        // Chunks are padded to an even length: one of 5 bytes takes 8 + 5 + 1 = 14.
        at += 8 + size + size % 2;
    }
    throw std::runtime_error("the WAV file has no '" + std::string(name) + "' chunk");
}

std::int16_t ToSample(std::uint32_t stored, unsigned encoding, unsigned bits) {
    if (encoding == WavFloats) {
        return Samples::FromFloat(std::bit_cast<float>(stored));
    }
    // Only 8-bit samples are unsigned.
    return static_cast<std::int16_t>(bits == 8 ? (stored - 128) << 8 : stored >> (bits - 16));
}

Samples DecodeWav(std::string_view file) {
    const std::string_view format = FindWavChunk(file, "fmt ");
    const unsigned tag = ReadLittleEndian(format, 0, 2);
    // The extensible format keeps the real encoding in the first two bytes of its sub-format
    // field.
    const unsigned encoding = tag == WavExtensible ? ReadLittleEndian(format, 24, 2) : tag;
    const auto channels = static_cast<int>(ReadLittleEndian(format, 2, 2));
    const auto frequency = static_cast<int>(ReadLittleEndian(format, 4, 4));
    const unsigned bits = ReadLittleEndian(format, 14, 2);
    const bool integers = encoding == WavIntegers && bits % 8 == 0 && bits >= 8 && bits <= 32;
    // This has to come before the divisions below, which need a channel count and a width other
    // than 0. More than two channels are left for `Silence` to refuse.
    if (channels == 0 || !(integers || (encoding == WavFloats && bits == 32))) {
        throw std::runtime_error("the WAV file holds neither plain integers nor 32-bit floats");
    }

    const std::string_view data = FindWavChunk(file, "data");
    const std::size_t width = bits / 8;
    // An incomplete frame at the end is dropped: 10 bytes of 16-bit stereo are 5 samples, so 2
    // frames.
    const std::int64_t frames = static_cast<std::int64_t>(data.size() / width) / channels;
    Samples samples = Samples::Silence(frames, channels, frequency);
    for (std::size_t i = 0; i < samples.values.size(); ++i) {
        samples.values[i] = ToSample(ReadLittleEndian(data, i * width, width), encoding, bits);
    }
    return samples;
}

Samples DecodeOgg(std::string_view file) {
    // The stream reads straight from `file`, and is closed on the throwing paths too.
    const std::unique_ptr<stb_vorbis, decltype(&stb_vorbis_close)> stream(
        stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(file.data()),
                               TruncateToInt(static_cast<double>(file.size())), nullptr, nullptr),
        stb_vorbis_close);
    if (!stream) {
        throw std::runtime_error("the Ogg file holds no readable Vorbis stream");
    }
    const stb_vorbis_info info = stb_vorbis_get_info(stream.get());
    // Asking for no frames checks the channels and frequency before anything is decoded.
    Samples samples = Samples::Silence(0, info.channels, static_cast<int>(info.sample_rate));
    std::array<std::int16_t, 8192> block;
    // The count is in frames, not samples, and 0 means the end. A full stereo block is 4096
    // frames.
    while (const int frames = stb_vorbis_get_samples_short_interleaved(
               stream.get(), info.channels, block.data(), block.size())) {
        samples.values.insert(samples.values.end(), block.begin(),
                              block.begin() + frames * info.channels);
        // Checked after every block, so a sound that is too long stops at most one block past the
        // limit instead of filling the memory.
        if (samples.values.size() > Samples::MaxCount) {
            throw std::runtime_error("the sound is too long");
        }
    }
    samples.values.shrink_to_fit();
    return samples;
}

} // namespace

Samples Samples::Decode(std::string_view file) {
    if (file.starts_with("OggS")) {
        return DecodeOgg(file);
    }
    // The size is tested first because `substr` throws its own error when it starts past the end.
    if (file.starts_with("RIFF") && file.size() >= 12 && file.substr(8, 4) == "WAVE") {
        return DecodeWav(file);
    }
    throw std::runtime_error("the sound is neither an Ogg nor a WAV file");
}

Samples Samples::Silence(std::int64_t frames, int channels, int frequency) {
    if (channels != 1 && channels != 2) {
        throw std::invalid_argument("a sound has one channel or two");
    }
    if (frequency < 1 || frequency > MaxFrequency) {
        throw std::invalid_argument("the frequency of the sound is out of range");
    }
    // The channel count is known to be 1 or 2 by now, so the division is valid; stereo may have
    // 134,217,728 frames.
    if (frames < 0 || frames > MaxCount / channels) {
        throw std::invalid_argument("the length of the sound is out of range");
    }
    return {channels, frequency,
            std::vector<std::int16_t>(static_cast<std::size_t>(frames * channels))};
}

std::int16_t Samples::FromFloat(float sample) {
    // The scale is the same on both sides: 1 gives 32767 and -1 gives -32767, so -32768 does not
    // occur. A sample of 2 would be 65534 and is clamped to 32767.
    return static_cast<std::int16_t>(Clamp(RoundToInt(sample * 32767.0), -32767, 32767));
}

} // namespace Engine
