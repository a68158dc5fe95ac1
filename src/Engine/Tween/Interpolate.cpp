/*
 * Blends rectangles by their parts, and text by replacing the old characters from the front.
 */
#include "Engine/Tween/Interpolate.h"

#include "Engine/Base/Utf.h"

inline namespace Engine {

Rect Interpolate(const Rect& from, const Rect& to, float t) {
    return Rect::FromPositionSize(Interpolate(from.GetMin(), to.GetMin(), t),
                                  Interpolate(from.GetSize(), to.GetSize(), t));
}

RectOffset Interpolate(const RectOffset& from, const RectOffset& to, float t) {
    return {Interpolate(from.left, to.left, t), Interpolate(from.right, to.right, t),
            Interpolate(from.top, to.top, t), Interpolate(from.bottom, to.bottom, t)};
}

std::string Interpolate(const std::string& from, const std::string& to, float t) {
    // Counting in UTF-32 keeps a code point from being cut in two.
    const std::u32string old = Utf::ToUtf32(from);
    const std::u32string typed = Utf::ToUtf32(to);
    const std::size_t count = Interpolate<std::size_t>(0, std::max(old.size(), typed.size()), t);
    // "abc" to "de" at 0.5 rounds 1.5 to 2 and gives "dec". The `min` keeps `substr` from throwing
    // when the old text is shorter.
    return Utf::ToUtf8(typed.substr(0, count) + old.substr(std::min(count, old.size())));
}

} // namespace Engine
