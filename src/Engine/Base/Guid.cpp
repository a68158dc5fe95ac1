/*
 * Makes random ids and prints them; New fills the bytes eight at a time from a generator that each
 * thread seeds once, so no lock is needed.
 */
#include "Engine/Base/Guid.h"

#include <random>

inline namespace Engine {

Guid Guid::New() {
    thread_local std::mt19937_64 generator = [] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device()};
        return std::mt19937_64(seed);
    }();
    Guid id;
    for (std::size_t i = 0; i < id.bytes.size(); i += 8) {
        std::uint64_t bits = generator();
        for (std::size_t j = 0; j < 8; ++j, bits >>= 8) {
            id.bytes[i + j] = static_cast<std::uint8_t>(bits);
        }
    }
    // Sets the six fixed bits, version and variant: 0xab in byte 6 becomes 0x4b, and 0xff in byte
    // 8 becomes 0xbf.
    id.bytes[6] = static_cast<std::uint8_t>((id.bytes[6] & 0x0f) | 0x40);
    id.bytes[8] = static_cast<std::uint8_t>((id.bytes[8] & 0x3f) | 0x80);
    return id;
}

std::string Guid::ToString() const {
    constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // With these four hyphens the 32 digits make 36 characters.
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text += '-';
        }
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 0x0f];
    }
    return text;
}

} // namespace Engine
