/*
 * Builds small WAV files in memory: MakeWav wraps sample bytes in RIFF chunks, and SilentWav hands
 * it zeros in the default format.
 */
#pragma once

#include <cstdint>
#include <string>

namespace Testing {

struct WavFormat {
    /// 1 is integers, 3 floats.
    unsigned encoding = 1;
    unsigned channels = 1;
    unsigned frequency = 1000;
    unsigned bits = 16;
};

/// A WAV file around `data`, with an odd-sized chunk that a reader must skip.
inline std::string MakeWav(const std::string& data, WavFormat format = {}) {
    const auto number = [](std::size_t value, int size) {
        std::string bytes;
        // The lowest byte comes first, as RIFF wants: number(1000, 2) gives E8 03.
        for (; size > 0; --size, value >>= 8) {
            bytes += static_cast<char>(value);
        }
        return bytes;
    };
    const auto chunk = [&](const char* name, const std::string& body) {
        // The size leaves out the padding: "odd" announces 3 bytes but takes up 4, so the next
        // chunk starts at an even offset.
        return name + number(body.size(), 4) + body + std::string(body.size() % 2, '\0');
    };
    const unsigned frame = format.channels * format.bits / 8;
    const std::string header = number(format.encoding, 2) + number(format.channels, 2) +
                               number(format.frequency, 4) + number(format.frequency * frame, 4) +
                               number(frame, 2) + number(format.bits, 2);
    return chunk("RIFF",
                 "WAVE" + chunk("fmt ", header) + chunk("LIST", "odd") + chunk("data", data));
}

inline std::string SilentWav(std::size_t milliseconds) {
    // By default one 16-bit channel runs at 1000 Hz, so a millisecond takes 2 bytes.
    return MakeWav(std::string(milliseconds * 2, '\0'));
}

} // namespace Testing
