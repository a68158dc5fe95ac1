/*
 * Wraps OpenSSL's digests and Base64 behind strings that may hold any bytes. Md5 keeps a context
 * that is ready for data between calls, and both Md5Hex functions feed it, whole or block by
 * block. Library failures become exceptions through Require, while malformed Base64 is an ordinary
 * empty result.
 */
#include "Engine/Base/Hashes.h"

#include "Engine/Base/Strings.h"

#include <openssl/evp.h>

#include <istream>
#include <stdexcept>
#include <utility>

inline namespace Engine {
namespace Hashes {
namespace {

struct Digest {
    unsigned char bytes[EVP_MAX_MD_SIZE];
    std::size_t size = 0;

    std::string ToString() const { return {bytes, bytes + size}; }
};

void Require(bool succeeded) {
    if (!succeeded) {
        throw std::runtime_error("The cryptography library failed");
    }
}

const unsigned char* Unsigned(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Writable(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

/// The library's Base64 counts in ints, the longer text form included.
int Base64Size(std::string_view bytes) {
    // Doubling leaves room for the growth by a third; the limit is 1073741823 bytes where int has
    // 32 bits.
    if (!std::in_range<int>(bytes.size() * 2)) {
        throw std::length_error("Too much data for Base64");
    }
    return static_cast<int>(bytes.size());
}

} // namespace

Md5::Md5() : context(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
    Restart();
}

void Md5::Add(std::string_view bytes) {
    Require(EVP_DigestUpdate(context.get(), bytes.data(), bytes.size()));
}

std::string Md5::FinishHex() {
    std::string digest(static_cast<std::size_t>(EVP_MD_get_size(EVP_md5())), '\0');
    Require(EVP_DigestFinal_ex(context.get(), Writable(digest), nullptr));
    // A finalised context takes no more data until it is initialised again.
    Restart();
    return ToHex(digest);
}

void Md5::Restart() {
    // Also catches a context that could not be allocated, since the constructor comes through
    // here.
    Require(context && EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr));
}

std::string Md5Hex(std::string_view bytes) {
    Md5 md5;
    md5.Add(bytes);
    return md5.FinishHex();
}

std::string Md5Hex(std::istream& stream) {
    Md5 md5;
    std::string block(64 * 1024, '\0');
    // The last, short read fails the stream yet delivers bytes, so gcount decides: 100 KiB arrives
    // as 65536 bytes, then 36864, then none.
    while (stream.read(block.data(), std::ssize(block)) || stream.gcount() > 0) {
        md5.Add({block.data(), static_cast<std::size_t>(stream.gcount())});
    }
    if (stream.bad() || !stream.eof()) {
        throw std::runtime_error("Cannot read the data to digest");
    }
    return md5.FinishHex();
}

std::string Sha256(std::string_view bytes) {
    Digest digest;
    Require(EVP_Q_digest(nullptr, "SHA256", nullptr, bytes.data(), bytes.size(), digest.bytes,
                         &digest.size));
    return digest.ToString();
}

std::string HmacSha256(std::string_view key, std::string_view bytes) {
    Digest digest;
    // An empty view may hold a null pointer, so an empty key is passed as a real pointer with
    // length 0.
    Require(EVP_Q_mac(nullptr, "HMAC", nullptr, "SHA256", nullptr, key.empty() ? "" : key.data(),
                      key.size(), Unsigned(bytes), bytes.size(), digest.bytes, sizeof digest.bytes,
                      &digest.size));
    return digest.ToString();
}

std::string ToHex(std::string_view bytes) {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    // The unsigned type matters: a negative char would index before the digits.
    for (const unsigned char byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 15];
    }
    return text;
}

std::string ToBase64(std::string_view bytes) {
    const int size = Base64Size(bytes);
    // Rounds up to whole groups: 4 bytes give 8 characters. The encoder also writes a closing
    // zero, which lands on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(Writable(text), Unsigned(bytes), size);
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string compact(text);
    std::erase_if(compact, Strings::IsSpace);
    const std::size_t padding = compact.ends_with("==") ? 2 : compact.ends_with('=') ? 1 : 0;
    if (compact.size() % 4 != 0 || compact.find('=') < compact.size() - padding) {
        return std::nullopt;
    }
    std::string bytes(compact.size() / 4 * 3, '\0');
    // The decoder counts padding as zero bytes, so the full size is compared first and the surplus
    // cut afterwards: "QQ==" decodes to 3 bytes, of which 1 stays. Oversized text throws instead
    // of returning nothing.
    if (EVP_DecodeBlock(Writable(bytes), Unsigned(compact), Base64Size(compact)) !=
        std::ssize(bytes)) {
        return std::nullopt;
    }
    bytes.resize(bytes.size() - padding);
    return bytes;
}

} // namespace Hashes
} // namespace Engine
