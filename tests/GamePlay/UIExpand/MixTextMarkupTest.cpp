#include "GamePlay/UIExpand/MixTextMarkup.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <chrono>

using namespace UIExpand::MixTextMarkup;

namespace {

/// Each tag as "type index len size width", or each link as "target:text", joined by "|".
std::string Show(std::string_view text) {
    std::vector<std::string> shown;
    for (const PictureTag& tag : FindPictureTags(text)) {
        shown.push_back(fmt::format("{} {} {} {} {} @{}-{}", tag.type, tag.index, tag.len, tag.size,
                                    tag.width, tag.begin, tag.end));
    }
    for (const Link& link : FindLinks(text)) {
        shown.push_back(fmt::format("{}:{} @{}-{}", link.target, link.text, link.begin, link.end));
    }
    return fmt::format("{}", fmt::join(shown, "|"));
}

} // namespace

TEST(MixTextMarkup, FindsTagsAndLinksAsTheirPatternsDo) {
    const std::pair<std::string_view, std::string_view> cases[]{
        {"a<quad size=20 width=2 type=img index=3 len=4 />b", "img 3 4 20 2 @1-48"},
        // Numbers: a point needs a digit after it; "%" may end any of them, to be refused later.
        {"<quad size=.5 width=1.25 type=t index=30% len=0.0 />", "t 30% 0.0 .5 1.25 @0-52"},
        {"<quad size=5. width=1 type=t index=1 len=1 />", ""},
        {"<quad size=1.2.3 width=1 type=t index=1 len=1 />", ""},
        {"<quad size=% width=1 type=t index=1 len=1 />", ""},
        {"<quad  size=1 width=1 type=t index=1 len=1 />", ""},
        {"<quad size=1 width=1 type= index=1 len=1 />", ""},
        // The type is the shortest that the rest of the tag follows, over lines too.
        {"<quad size=1 width=1 type=a index=x index=2 len=3 />", "a index=x 2 3 1 1 @0-52"},
        {"<quad size=1 width=1 type=a\n> index=2 len=3 />", "a\n> 2 3 1 1 @0-46"},
        {"<quad size=1 width=1 type=a index=1 len=1 /><quad size=2 width=1 type=b index=2 len=2 />",
         "a 1 1 1 1 @0-44|b 2 2 2 1 @44-88"},
        {"<quad size=1 width=1 <quad size=2 width=1 type=b index=2 len=2 />", "b 2 2 2 1 @21-65"},
        {"<quad size=1 width=1 type=a index=1 len=1/>", ""},
        // Links: a target without white space or ">", the shortest text, which may be empty.
        {"x<a href=one>first</a> <a href=two>sec\nond</a>", "one:first @1-22|two:sec\nond @23-46"},
        {"<a href=a b>c</a>", ""},
        {"<a href=a\u3000b>c</a>", ""},
        {"<a href=a\u00a0>c</a>", ""},
        {"<a href=\u4e00\u3001>c</a>", "\u4e00\u3001:c @0-20"},
        {"<a href=>c</a>", ""},
        {"<a href=a><a href=b>c</a></a>", "a:<a href=b>c @0-25"},
        {"<a href=a></a>", "a: @0-14"},
        {"<a href=a>never closed", ""},
        {"<a href=a>x<a href=b>y</a>", "a:x<a href=b>y @0-26"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Show(text), expected) << text;
    }
}

TEST(MixTextMarkup, TakesTimeInProportionToTextsOfUnclosedOpenings) {
    constexpr std::size_t megabyte = 1 << 20;
    for (const std::string_view opening :
         {"<quad size=", "<a href=x>",
          "<quad size=1 width=1 type=", "<quad size=1 width=1 type=x index=1"}) {
        std::string text;
        while (text.size() < megabyte) {
            text += opening;
        }
        const auto start = std::chrono::steady_clock::now();
        EXPECT_TRUE(FindPictureTags(text).empty());
        EXPECT_TRUE(FindLinks(text).empty());
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        // A search that went back over the text for each opening would take hours.
        EXPECT_LT(spent.count(), 2.0) << opening;
    }
}
