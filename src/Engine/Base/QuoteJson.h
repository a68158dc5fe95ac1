#pragma once

#include <string>
#include <string_view>

inline namespace Engine {

/// `text` as a JSON string, quotation marks included. What is not UTF-8 becomes U+FFFD.
std::string QuoteJson(std::string_view text);

} // namespace Engine
