#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace UIExpand {

/// The markup that a `MixText` reads beyond the engine's own, found left to right without
/// overlaps. Each search takes time in proportion to the text, whatever it holds. Positions are in
/// bytes.
namespace MixTextMarkup {

/// `<a href=target>text</a>`, as `HrefMatch` finds it.
struct Link {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::string_view target;
    std::string_view text;
};

/// `<quad size=N width=N type=T index=N len=N />`, with each attribute after one space and each
/// number of digits with at most one point, a digit after it and maybe a "%" at the end. The type
/// is the shortest text up to an " index=" that the rest of the tag follows.
struct PictureTag {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::string_view size;
    std::string_view width;
    std::string_view type;
    std::string_view index;
    std::string_view len;
};

std::vector<Link> FindLinks(std::string_view text);
std::vector<PictureTag> FindPictureTags(std::string_view text);

} // namespace MixTextMarkup

} // namespace UIExpand
