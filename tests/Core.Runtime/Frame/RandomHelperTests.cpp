/*
 * Checks that a seed, even a negative one, replays its draws and that a negative bound throws.
 */
#include "Core.Runtime/Frame/RandomHelper.h"

#include <gtest/gtest.h>

TEST(RandomHelper, ASeedRepeatsItsDraws) {
    RandomHelper::SetSeed(-4);
    const int first = RandomHelper::Next();
    EXPECT_NE(RandomHelper::Next(), first);
    RandomHelper::SetSeed(-4);
    EXPECT_EQ(RandomHelper::Next(), first);
    EXPECT_THROW(RandomHelper::Next(-1), std::out_of_range);
}
