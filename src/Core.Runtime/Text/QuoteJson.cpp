/*
 * Makes a quoted JSON string; invalid UTF-8 becomes U+FFFD instead of throwing.
 */
#include "Core.Runtime/Text/QuoteJson.h"

#include <nlohmann/json.hpp>

std::string QuoteJson(std::string_view text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
