/*
 * Draws a thousand identifiers and checks that each reads as a lower-case, hyphenated version 4
 * UUID and that no two of them agree.
 */
#include "Engine/Base/Guid.h"

#include <gmock/gmock.h>

#include <set>

namespace {

TEST(Guid, ReadsAsThirtySixCharactersOfAVersionFourId) {
    std::set<std::string> seen;
    for (int i = 0; i < 1000; ++i) {
        const std::string text = Guid::New().ToString();
        ASSERT_THAT(text,
                    testing::MatchesRegex(
                        "[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
        seen.insert(text);
    }
    EXPECT_EQ(seen.size(), 1000u);
}

} // namespace
