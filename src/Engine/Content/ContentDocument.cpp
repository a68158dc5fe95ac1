/*
 * Parses JSON content files and gives access to them through Authored values. The constructor
 * tests the nesting, parses, checks the version and removes it, so readers of the root see the
 * remaining members. RequireMember and ReadType are the lookups that fail with a message when
 * something is absent or of the wrong class.
 */
#include "Engine/Content/ContentDocument.h"

#include "Engine/Base/Type.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

inline namespace Engine {

namespace {

/// The JSON library copies values recursively as it parses, so the depth is tested beforehand.
void CheckNesting(std::string_view text) {
    constexpr int maxNesting = 256;
    int nesting = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            quoted = !quoted;
        } else if (quoted) {
            // Steps over the character after a backslash, so an escaped quote does not end the
            // string and brackets inside it stay uncounted.
            i += c == '\\';
        } else if (c == ']' || c == '}') {
            --nesting;
        } else if ((c == '[' || c == '{') && ++nesting > maxNesting) {
            throw AuthoringError("the values are nested too deeply");
        }
    }
}

nlohmann::ordered_json Parse(std::string_view text) {
    CheckNesting(text);
    try {
        return nlohmann::ordered_json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        // The text starts with the library's error code in brackets.
        const std::string reason = error.what();
        // Keeps what follows the first space. Without a space, npos + 1 wraps to 0 and the whole
        // text is kept.
        throw AuthoringError(reason.substr(reason.find(' ') + 1));
    }
}

} // namespace

ContentDocument::ContentDocument(std::string_view text)
    : json(std::make_unique<nlohmann::ordered_json>(Parse(text))) {
    // A file without a "version" is accepted; version 2 is refused while the newest is 1.
    for (const auto& [key, value] : GetRoot().GetMembers()) {
        if (key == "version" && value.AsInteger(1, std::numeric_limits<int>::max()) > version) {
            value.Fail(fmt::format("this program reads nothing newer than version {}", version));
        }
    }
    // Erased after the loop, as erasing within it would invalidate the iteration.
    json->erase("version");
}

ContentDocument::ContentDocument(ContentDocument&&) noexcept = default;
// Defined here because destroying the unique_ptr needs the complete JSON type, which this file
// includes.
ContentDocument::~ContentDocument() = default;

Authored ContentDocument::GetRoot(ReferenceResolver* references) const {
    return Authored(*json, references);
}

Authored RequireMember(const Authored& record, std::string_view key) {
    for (const auto& [name, value] : record.GetMembers()) {
        if (name == key) {
            return value;
        }
    }
    // Nothing is returned after this, so Fail must not return.
    record.Fail(fmt::format("\"{}\" is missing", key));
}

const Type& ReadType(const Authored& record, const Type& base) {
    const Authored name = RequireMember(record, "type");
    const Type* const type = Type::Find(name.AsText());
    // An unknown name and a class of the wrong kind give the same message.
    if (!type || !type->IsA(base)) {
        name.Fail(fmt::format("there is no {} class named '{}'", base.GetName(), name.AsText()));
    }
    return *type;
}

} // namespace Engine
