#pragma once

#include <array>

inline namespace Engine {

/// The files of one of the system's typefaces. Not every one has a bold file.
struct SystemFont {
    const char* regular;
    const char* bold = nullptr;
};

/// Latin, CJK and Thai, in the order in which they are asked for a character.
inline constexpr std::array<SystemFont, 3> SystemFonts{{
    {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
     "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"},
    {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"},
    {"/usr/share/fonts/truetype/tlwg/Loma.ttf", "/usr/share/fonts/truetype/tlwg/Loma-Bold.ttf"},
}};

} // namespace Engine
