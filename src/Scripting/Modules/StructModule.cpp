// struct.pack(format, ...), struct.unpack(format, bytes [, position]) and struct.size(format).
//
//   > < =   big, little, native byte order     ![n]   align to at most n bytes     x   a zero byte
//   b h l   integers of 1, 2, 8 bytes          i[n]   of n bytes (4)    capitals, and T: unsigned
//   f d     float, double                      s      a zero-terminated string
//   c[n]    n characters; c0 packs the whole string, and unpacks as many as the number before it

#include "Scripting/Modules/ExactInteger.h"
#include "Scripting/Modules/ScriptModules.h"

#include <fmt/core.h>

#include <bit>
#include <cctype>

using namespace Binding;

namespace {

// `size` counts bytes. It is 0 for "s", which ends at a zero byte, and for "c0", whose length
// comes from elsewhere; other items have at least 1.
struct Item {
    enum class Kind { Padding, Signed, Unsigned, Real, Characters, Terminated };

    Kind kind;
    std::size_t size;
};

/// Walks a format text.
class Format {
public:
    explicit Format(std::string_view text) : rest(text) {}

    // Byte order and alignment options change the walker itself and hold for what follows. An item
    // therefore has to be handled with `GapBefore` and `ShiftOf` before the next call.
    std::optional<Item> Next() {
        while (!rest.empty()) {
            const char option = rest.front();
            rest.remove_prefix(1);
            switch (option) {
            case ' ': break;
            case '>': bigEndian = true; break;
            case '<': bigEndian = false; break;
            case '=': bigEndian = std::endian::native == std::endian::big; break;
            case '!': SetAlignment(ReadCount(alignof(double))); break;
            default: return ItemOf(option);
            }
        }
        return std::nullopt;
    }

    /// The padding that `item` needs before it at `offset`.
    std::size_t GapBefore(Item item, std::size_t offset) const {
        const bool isNumber = item.kind != Item::Kind::Characters && item.size > 1;
        // With "!8", a 4-byte number at offset 5 has a unit of 4 and needs (4 - 1) % 4 = 3 bytes;
        // at offset 8 the outer remainder turns 4 into 0. Texts and single bytes get a unit of 1,
        // so no gap, as does everything at the initial alignment of 1.
        const std::size_t unit = isNumber ? std::min(item.size, alignment) : 1;
        return (unit - offset % unit) % unit;
    }

    /// How far up the byte at `index` of a number of `size` bytes is.
    std::size_t ShiftOf(std::size_t index, std::size_t size) const {
        // For a 4-byte number the first byte is shifted by 24 in big endian order and by 0 in
        // little endian order.
        return 8 * (bigEndian ? size - 1 - index : index);
    }

private:
    Item ItemOf(char option) {
        const auto integer = std::isupper(static_cast<unsigned char>(option)) ? Item::Kind::Unsigned
                                                                              : Item::Kind::Signed;
        switch (option) {
        case 'x': return {Item::Kind::Padding, 1};
        case 'b':
        case 'B': return {integer, 1};
        case 'h':
        case 'H': return {integer, 2};
        case 'l':
        case 'L':
        case 'T': return {integer, 8};
        case 'i':
        case 'I': return {integer, ReadIntegerSize()};
        case 'f': return {Item::Kind::Real, 4};
        case 'd': return {Item::Kind::Real, 8};
        case 'c': return {Item::Kind::Characters, ReadCount(1)};
        case 's': return {Item::Kind::Terminated, 0};
        default: throw ArgumentError(1, fmt::format("invalid format option '{}'", option));
        }
    }

    std::size_t ReadCount(std::size_t fallback) {
        // Tells a count that is not there from a written 0: "c" gives the fallback of 1, "c0"
        // gives 0.
        std::optional<std::size_t> count;
        for (; !rest.empty() && rest.front() >= '0' && rest.front() <= '9'; rest.remove_prefix(1)) {
            count =
                CheckSize(static_cast<std::int64_t>(count.value_or(0)) * 10 + rest.front() - '0');
        }
        return count.value_or(fallback);
    }

    std::size_t ReadIntegerSize() {
        const std::size_t size = ReadCount(4);
        // The number has to fit the 64 bits that `ReadBits` and `Unpack` work with, and a size of
        // 0 would break the sign's shift in `PushBits`.
        if (size < 1 || size > 8) {
            throw ArgumentError(1, "an integer has 1 to 8 bytes");
        }
        return size;
    }

    void SetAlignment(std::size_t value) {
        // Also refuses 0, which would make `GapBefore` divide by zero.
        if (!std::has_single_bit(value)) {
            throw ArgumentError(1, "the alignment is not a power of 2");
        }
        alignment = value;
    }

    std::string_view rest;
    std::size_t alignment = 1;
    bool bigEndian = std::endian::native == std::endian::big;
};

std::string_view RequireText(lua_State* L, int index) {
    if (!lua_isstring(L, index)) {
        ThrowExpected(L, index, "string");
    }
    return ReadText(L, index);
}

std::uint64_t ReadBits(lua_State* L, int index, Item item) {
    if (item.kind != Item::Kind::Real) {
        return ReadInteger64(L, index).bits;
    }
    const double number = ReadNumber(L, index);
    return item.size == 4 ? std::bit_cast<std::uint32_t>(static_cast<float>(number))
                          : std::bit_cast<std::uint64_t>(number);
}

void PushBits(lua_State* L, std::uint64_t bits, Item item) {
    if (item.kind == Item::Kind::Real) {
        lua_pushnumber(L, item.size == 4 ? std::bit_cast<float>(static_cast<std::uint32_t>(bits))
                                         : std::bit_cast<double>(bits));
        return;
    }
    const bool isSigned = item.kind == Item::Kind::Signed;
    // Extends the sign from the item's top bit to 64 bits. For "b" and the byte 0xFE, `sign` is
    // 0x80: 0xFE ^ 0x80 is 0x7E, and subtracting 0x80 gives -2. With 0 for `sign`, an unsigned
    // number stays as it is.
    const std::uint64_t sign = isSigned ? std::uint64_t(1) << (8 * item.size - 1) : 0;
    PushExactInteger(L, (bits ^ sign) - sign, isSigned);
}

int Pack(lua_State* L) {
    Format format(RequireText(L, 1));
    std::string bytes;
    int index = 1;
    while (const std::optional<Item> item = format.Next()) {
        bytes.append(format.GapBefore(*item, bytes.size()), '\0');
        if (item->kind == Item::Kind::Padding) {
            bytes += '\0';
        } else if (item->kind == Item::Kind::Terminated) {
            bytes.append(RequireText(L, ++index)) += '\0';
        } else if (item->kind == Item::Kind::Characters) {
            const std::string_view text = RequireText(L, ++index);
            if (text.size() < item->size) {
                throw ArgumentError(index, "string too short");
            }
            bytes += item->size == 0 ? text : text.substr(0, item->size);
        } else {
            const std::uint64_t bits = ReadBits(L, ++index, *item);
            for (std::size_t i = 0; i < item->size; ++i) {
                // The cast keeps the low 8 bits, so what lies above the item's size is dropped:
                // 300 packed as "B" gives the byte 44.
                bytes += static_cast<char>(bits >> format.ShiftOf(i, item->size));
            }
        }
    }
    PushText(L, bytes);
    return 1;
}

/// The size of the text of a "c0": the number before it, which it replaces.
std::size_t PopSize(lua_State* L, int firstResult) {
    // The size must be a value that this call has read; `firstResult` keeps the arguments below it
    // from being taken for one.
    if (lua_gettop(L) < firstResult || lua_type(L, -1) != LUA_TNUMBER) {
        throw ArgumentError(1, "format 'c0' needs a previous size");
    }
    const std::int64_t size = WholePart(lua_tonumber(L, -1));
    lua_pop(L, 1);
    // A negative size turns into a huge one, which `take` refuses.
    return static_cast<std::size_t>(size);
}

int Unpack(lua_State* L) {
    Format format(RequireText(L, 1));
    const std::string_view bytes = RequireText(L, 2);
    const std::int64_t position = lua_isnoneornil(L, 3) ? 1 : WholePart(ReadNumber(L, 3));
    if (position < 1 || position > std::ssize(bytes) + 1) {
        throw ArgumentError(3, "position outside the string");
    }
    // Results are counted from position 3 on, so further arguments go. The format and the bytes
    // stay on the stack, because the views point into their text.
    lua_settop(L, 2);

    auto offset = static_cast<std::size_t>(position - 1);
    const auto take = [&](std::size_t size) {
        // `offset` never exceeds the length, so the subtraction cannot wrap, while `offset + size`
        // could.
        if (size > bytes.size() - offset) {
            throw ArgumentError(2, "data string too short");
        }
        return bytes.substr(std::exchange(offset, offset + size), size);
    };
    while (const std::optional<Item> item = format.Next()) {
        luaL_checkstack(L, LUA_MINSTACK, "too many results");
        take(format.GapBefore(*item, offset));
        if (item->kind == Item::Kind::Padding) {
            take(1);
        } else if (item->kind == Item::Kind::Terminated) {
            // Without a zero byte `find` gives the largest `size_t`, which `take` refuses. The
            // second `take` steps over the zero.
            PushText(L, take(bytes.substr(offset).find('\0')));
            take(1);
        } else if (item->kind == Item::Kind::Characters) {
            // For the format "bc0" and the bytes 3, a, b, c, the 3 is pushed, then popped as the
            // size, and "abc" takes its place.
            PushText(L, take(item->size > 0 ? item->size : PopSize(L, 3)));
        } else {
            std::uint64_t bits = 0;
            for (std::size_t i = 0; const unsigned char byte : take(item->size)) {
                bits |= std::uint64_t(byte) << format.ShiftOf(i++, item->size);
            }
            PushBits(L, bits, *item);
        }
    }
    // Counted from 1, so that it can be passed as the position of the next call; it follows the
    // values read.
    lua_pushnumber(L, static_cast<double>(offset + 1));
    return lua_gettop(L) - 2;
}

int Size(lua_State* L) {
    Format format(RequireText(L, 1));
    std::size_t size = 0;
    while (const std::optional<Item> item = format.Next()) {
        if (item->size == 0) {
            throw ArgumentError(1, "the options 'c0' and 's' have no fixed size");
        }
        // "!4bi" takes 1 byte, a gap of 3 and 4 more, 8 in all.
        size += format.GapBefore(*item, size) + item->size;
    }
    lua_pushnumber(L, static_cast<double>(size));
    return 1;
}

} // namespace

int OpenStructModule(lua_State* L) {
    static constexpr luaL_Reg functions[] = {
        {"pack", &Pack}, {"unpack", &Unpack}, {"size", &Size}, {nullptr, nullptr}};
    lua_newtable(L);
    luaL_register(L, nullptr, functions);
    return 1;
}
