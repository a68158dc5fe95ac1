/*
 * Builds a form's content type and body, which must name the same boundary for the receiver to
 * find the parts.
 */
#include "Core.Runtime/Network/MultipartForm.h"

#include <fmt/core.h>

namespace Network {

std::string MultipartForm::GetContentType() const {
    return "multipart/form-data; boundary=" + boundary;
}

std::string MultipartForm::MakeBody(std::string_view png) const {
    const std::string part = "--" + boundary + "\r\nContent-Disposition: form-data; name=";
    std::string body;
    for (const auto& [name, value] : fields) {
        body += fmt::format("{}\"{}\"\r\n\r\n{}\r\n", part, name, value);
    }
    body += fmt::format("{}\"file\"; filename=\"{}\"\r\nContent-Type: image/png\r\n\r\n", part,
                        fileName);
    body += png;
    // The line break in front belongs to the boundary, not to the picture, so the PNG's bytes
    // arrive unchanged.
    body += "\r\n--" + boundary + "--\r\n";
    return body;
}

} // namespace Network
