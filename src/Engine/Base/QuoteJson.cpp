/*
 * Quotes through the JSON library, whose replace handler keeps malformed UTF-8 from throwing.
 */
#include "Engine/Base/QuoteJson.h"

#include <nlohmann/json.hpp>

inline namespace Engine {

std::string QuoteJson(std::string_view text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace Engine
