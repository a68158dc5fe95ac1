/*
 * Turns one block into its plain bytes. DecodeBlock reads the header, cuts out the body and hands
 * it to Expand, which alternates between runs of literal bytes and matches, that is, copies of
 * earlier output. The template argument decides how a match is read: through a table of positions
 * for level 1, by an explicit distance for level 3. Input and Output check the bounds and report
 * damage as a ReceiveError.
 */
#include "Core.Runtime/Network/BlockDecoder.h"

#include "Core.Runtime/Network/ReceiveError.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace Network {
namespace {

static_assert(std::endian::native == std::endian::little, "Blocks are read in place");

constexpr std::size_t kItemsPerControlWord = 31;

/// Copies move whole chunks, so they may write this far past their end.
constexpr std::size_t kChunk = 16;

void Require(bool condition, const char* damage) {
    if (!condition) [[unlikely]] {
        throw ReceiveError(damage);
    }
}

// Both ends are included. Shifting 2 instead of 1 keeps the full width defined: for bits 0 to 31
// the shift gives 0, and 0 - 1 sets every bit.
constexpr std::uint32_t Bits(std::uint32_t value, int first, int last) {
    return (value >> first) & ((2U << (last - first)) - 1);
}

class Input {
public:
    explicit Input(std::string_view bytes) : rest(bytes) {}

    std::size_t GetRemaining() const { return rest.size(); }

    /// The next four bytes, with zeros past the end.
    std::uint32_t Peek() const {
        std::uint32_t value = 0;
        if (rest.size() >= sizeof value) [[likely]] {
            std::memcpy(&value, rest.data(), sizeof value);
        } else {
            rest.copy(reinterpret_cast<char*>(&value), rest.size());
        }
        return value;
    }

    std::string_view Take(std::size_t count) {
        Require(count <= rest.size(), "compressed block ends early");
        const std::string_view taken(rest.data(), count);
        rest.remove_prefix(count);
        return taken;
    }

    std::uint32_t TakeNumber(int width) {
        const std::uint32_t value = Bits(Peek(), 0, 8 * width - 1);
        Take(width);
        return value;
    }

private:
    std::string_view rest;
};

/// Writes into a buffer that has a chunk to spare after `capacity` bytes.
class Output {
public:
    Output(char* bytes, std::size_t capacity) : bytes(bytes), capacity(capacity) {}

    std::size_t GetSize() const { return size; }
    std::size_t GetRoom() const { return capacity - size; }

    // Loads four bytes to get three; at the end of the output the fourth lies in the spare chunk.
    std::uint32_t GetThreeBytes(std::size_t position) const {
        std::uint32_t value;
        std::memcpy(&value, bytes + position, sizeof value);
        return Bits(value, 0, 23);
    }

    /// `count` must fit the room.
    void CopyLiterals(Input& input, std::size_t count) {
        // A short run costs one fixed-size copy, whose surplus is overwritten or trimmed later. It
        // needs sixteen readable bytes, so the exact copy takes over near the end of the input.
        const bool oneChunk = count <= kChunk && input.GetRemaining() >= kChunk;
        const char* from = input.Take(count).data();
        if (oneChunk) {
            std::memcpy(bytes + size, from, kChunk);
        } else {
            std::copy_n(from, count, bytes + size);
        }
        size += count;
    }

    void CopyMatch(std::size_t distance, std::size_t length) {
        Require(distance >= 1 && distance <= size,
                "compressed block copies from outside its output");
        Require(length <= GetRoom(), "compressed block outgrows its declared size");
        char* to = bytes + size;
        const char* from = to - distance;
        // From sixteen bytes back, a chunk never overlaps its source. Closer matches read what
        // they have just written and must go byte by byte: distance 1 and length 5 repeat the last
        // byte five times.
        if (distance >= kChunk) {
            for (std::size_t i = 0; i < length; i += kChunk) {
                std::memcpy(to + i, from + i, kChunk);
            }
        } else {
            for (std::size_t i = 0; i < length; ++i) {
                to[i] = from[i];
            }
        }
        size += length;
    }

private:
    char* bytes;
    std::size_t capacity;
    std::size_t size = 0;
};

/// Level 1: a match names a slot in a table of positions, which we fill as the encoder did.
class SlotMatches {
public:
    /// At best three bytes stand for 255.
    static constexpr std::size_t kMaxExpansion = 85;

    SlotMatches() { slots.fill(kEmpty); }

    void OnLiterals(const Output& output) {
        while (cursor + 3 <= output.GetSize()) {
            EnterNext(output);
        }
    }

    void Copy(Input& input, Output& output) {
        const std::uint32_t v = input.Peek();
        const bool isShort = Bits(v, 0, 3) != 0;
        const std::size_t length = isShort ? Bits(v, 0, 3) + 2 : Bits(v, 16, 23);
        const std::uint32_t source = slots[Bits(v, 4, 15)];
        input.Take(isShort ? 2 : 3);
        Require(source != kEmpty, "compressed block copies from an empty slot");
        // The long form can encode 0 to 2, and the loop below would then hash bytes that are not
        // written yet.
        Require(length >= 3, "compressed block holds too short a match");

        const std::size_t start = output.GetSize();
        output.CopyMatch(start - source, length);
        // These positions had to wait, as their three bytes may reach into the match. Those inside
        // it are skipped: a match of 6 bytes at 10 enters 10 and moves the cursor to 16.
        while (cursor <= start) {
            EnterNext(output);
        }
        cursor = output.GetSize();
    }

private:
    static constexpr std::uint32_t kEmpty = UINT32_MAX;

    // Folds three bytes into a 12-bit slot number: "abc" reads as 0x636261, and 0x636 ^ 0x261
    // gives slot 0x457. A later position replaces an earlier one in the same slot.
    void EnterNext(const Output& output) {
        const std::uint32_t n = output.GetThreeBytes(cursor);
        slots[Bits((n >> 12) ^ n, 0, 11)] = static_cast<std::uint32_t>(cursor++);
    }

    std::array<std::uint32_t, 4096> slots;
    std::size_t cursor = 0;
};

/// Level 3: a match holds its own distance, in one of five widths.
class DistanceMatches {
public:
    /// At best four bytes stand for 258.
    static constexpr std::size_t kMaxExpansion = 65;

    void OnLiterals(const Output&) {}

    void Copy(Input& input, Output& output) {
        const Match match = Read(input.Peek());
        input.Take(match.width);
        output.CopyMatch(match.distance, match.length);
    }

private:
    struct Match {
        std::uint32_t width, length, distance;
    };

    // The low two bits choose the form. 0x0192 ends in binary 10, so it takes two bytes of input;
    // length code 4 means 7 bytes, from distance 6. A distance of zero is left for CopyMatch to
    // reject.
    static Match Read(std::uint32_t v) {
        switch (Bits(v, 0, 1)) {
        case 0: return {1, 3, Bits(v, 2, 7)};
        case 1: return {2, 3, Bits(v, 2, 15)};
        case 2: return {2, Bits(v, 2, 5) + 3, Bits(v, 6, 15)};
        default:
            return Bits(v, 2, 6) != 0 ? Match{3, Bits(v, 2, 6) + 2, Bits(v, 7, 23)}
                                      : Match{4, Bits(v, 7, 14) + 3, Bits(v, 15, 31)};
        }
    }
};

template <typename Matches>
std::string Expand(Input input, std::size_t size) {
    // Comes before the allocation: ten bytes of level 1 can claim 850 at most.
    Require(size <= input.GetRemaining() * Matches::kMaxExpansion,
            "compressed block declares more than it could expand to");
    std::string result(size + kChunk, '\0');
    Output output(result.data(), size);
    Matches matches;

    // One bit for each item still to come, below a marker bit.
    std::uint32_t kinds = 1;
    while (output.GetRoom() > 0) {
        if (kinds == 1) {
            kinds = input.TakeNumber(4) | (1U << kItemsPerControlWord);
        }
        if (kinds & 1) {
            matches.Copy(input, output);
            kinds >>= 1;
        } else {
            // The zeros below the next set bit are literals and go in one copy. The marker limits
            // the count to 31, and the room limits the last run, whose control word may have bits
            // to spare.
            const auto run = std::min<std::size_t>(std::countr_zero(kinds), output.GetRoom());
            output.CopyLiterals(input, run);
            matches.OnLiterals(output);
            kinds >>= run;
        }
    }
    result.resize(size);
    return result;
}

} // namespace

std::string DecodeBlock(std::string_view payload) {
    Input header(payload);
    // Bit 0 marks compression, bit 1 the width of both sizes, bits 2 and 3 the level: 0x0F means
    // compressed, four-byte sizes, level 3, and so a header of nine bytes.
    const std::uint32_t flags = header.TakeNumber(1);
    const bool isCompressed = Bits(flags, 0, 0) != 0;
    const int width = Bits(flags, 1, 1) != 0 ? 4 : 1;
    const std::uint32_t level = Bits(flags, 2, 3);
    const std::size_t blockSize = header.TakeNumber(width);
    const std::size_t size = header.TakeNumber(width);
    Require(level == 1 || level == 3, "compressed block is neither of level 1 nor of level 3");

    // The block size counts the header too, so the cut starts at the payload's first byte and the
    // header is skipped afterwards.
    Input body(Input(payload).Take(blockSize));
    body.Take(1 + 2 * width);
    if (!isCompressed) {
        return std::string(body.Take(size));
    }
    return level == 1 ? Expand<SlotMatches>(body, size) : Expand<DistanceMatches>(body, size);
}

} // namespace Network
