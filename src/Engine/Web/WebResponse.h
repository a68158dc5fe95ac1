#pragma once

#include "Engine/Base/EnumInfo.h"
#include "Engine/Web/WebQuery.h"

#include <optional>

inline namespace Engine {

enum class WebError {
    None,
    /// Nothing was sent: the URL or a header is malformed, or the scheme is not supported.
    InvalidRequest,
    NameResolutionFailure,
    /// Also a file that cannot be opened.
    ConnectFailure,
    TrustFailure,
    SendFailure,
    ReceiveFailure,
    Timeout,
    /// The status is 400 or above.
    ProtocolError,
    RequestCanceled,
};
ENUM_NAMES(WebError, None, InvalidRequest, NameResolutionFailure, ConnectFailure, TrustFailure,
           SendFailure, ReceiveFailure, Timeout, ProtocolError, RequestCanceled);

/// How an exchange ended. After redirects it describes the last answer.
struct WebResponse {
    WebError error = WebError::None;
    /// Empty exactly when there is no error.
    std::string errorText;
    /// Zero if no answer came. A file that was read gives 200.
    int status = 0;
    /// The words after the status, such as "Not Found".
    std::string statusText;
    WebHeaders headers;
    /// Empty if a receiver took it. The body of an error status always stays here.
    std::string body;
    /// Whether the whole body of the query went out.
    bool bodySent = false;

    bool Failed() const { return error != WebError::None; }

    /// Throws unless the body is what was asked for. That of a redirect that led nowhere is not.
    void RequireContent() const;

    /// The case of `name` does not matter.
    std::optional<std::string> FindHeader(std::string_view name) const;

    /// The "Content-Length" header, if there is a usable one.
    std::optional<std::int64_t> GetContentLength() const;
};

} // namespace Engine
