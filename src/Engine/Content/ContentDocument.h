#pragma once

#include "Engine/Base/Authored.h"

#include <memory>

inline namespace Engine {

/// A parsed JSON content file (docs/content-formats.md). Any thread.
class ContentDocument {
public:
    /// The newest version of the formats that this program reads, and the one that it writes.
    static constexpr int version = 1;

    /// Throws `AuthoringError` unless `text` is a JSON record of a known version.
    explicit ContentDocument(std::string_view text);
    ContentDocument(ContentDocument&&) noexcept;
    ~ContentDocument();

    /// The record without its "version". Valid while the document lives, also after a move.
    Authored GetRoot(ReferenceResolver* references = nullptr) const;

private:
    std::unique_ptr<nlohmann::ordered_json> json;
};

/// The member `key` of a record that must have it.
Authored RequireMember(const Authored& record, std::string_view key);

/// The class that a record's "type" names, which must be a kind of `base`.
const Type& ReadType(const Authored& record, const Type& base);

/// Returns the result of `read`. What that throws becomes an `AuthoringError` that names `path`.
template <class Read>
auto NamingFile(std::string_view path, const Read& read) {
    try {
        return read();
    } catch (const std::exception& error) {
        throw AuthoringError(std::string(path) + ": " + error.what());
    }
}

} // namespace Engine
