/*
 * Tells whether a finished exchange's body may be used and looks up its headers.
 */
#include "Engine/Web/WebResponse.h"

#include "Engine/Base/Strings.h"

#include <stdexcept>

inline namespace Engine {

// A status of 300 or more throws even without an error: 304 gives "HTTP 304".
void WebResponse::RequireContent() const {
    if (Failed() || status >= 300) {
        throw std::runtime_error(Failed() ? errorText : "HTTP " + std::to_string(status));
    }
}

std::optional<std::string> WebResponse::FindHeader(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (Strings::EqualsIgnoringCase(key, name)) {
            return value;
        }
    }
    return std::nullopt;
}

std::optional<std::int64_t> WebResponse::GetContentLength() const {
    const std::optional<std::int64_t> length =
        Strings::ParseLong(FindHeader("Content-Length").value_or(""));
    // An empty optional compares below zero, so an unparsed length and a negative one both give
    // nothing.
    return length >= 0 ? length : std::nullopt;
}

} // namespace Engine
