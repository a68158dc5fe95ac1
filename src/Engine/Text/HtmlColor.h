#pragma once

#include "Engine/Math/Color.h"

#include <optional>
#include <string_view>

inline namespace Engine {

/// Reads "#" with 3, 4, 6 or 8 hexadecimal digits, or a colour's name in any case.
std::optional<Color32> ParseHtmlColor(std::string_view text);

} // namespace Engine
