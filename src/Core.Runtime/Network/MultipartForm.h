#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Network {

/// A "multipart/form-data" form of text fields followed by one PNG picture.
struct MultipartForm {
    std::string boundary;
    std::vector<std::pair<std::string, std::string>> fields;
    std::string fileName;

    std::string GetContentType() const;
    std::string MakeBody(std::string_view png) const;
};

} // namespace Network
