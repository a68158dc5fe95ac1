#pragma once

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct evp_md_ctx_st;

inline namespace Engine {

/// Digests and the text forms of bytes. Any thread.
namespace Hashes {

/// An MD5 digest of data that arrives in pieces.
class Md5 {
public:
    Md5();

    void Add(std::string_view bytes);

    /// The digest of everything added, in lower-case hexadecimal. Starts a new digest.
    std::string FinishHex();

private:
    void Restart();

    std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> context;
};

/// In lower-case hexadecimal.
std::string Md5Hex(std::string_view bytes);

/// Reads to the end; throws when the stream fails, or is a file that did not open.
std::string Md5Hex(std::istream& stream);

/// These return raw bytes.
std::string Sha256(std::string_view bytes);
std::string HmacSha256(std::string_view key, std::string_view bytes);

/// In lower case.
std::string ToHex(std::string_view bytes);

std::string ToBase64(std::string_view bytes);

/// White space is skipped. Nothing when the rest is not padded Base64.
std::optional<std::string> FromBase64(std::string_view text);

} // namespace Hashes
} // namespace Engine
