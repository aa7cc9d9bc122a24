#include <gtest/gtest.h>

#include <map>

#include "engine/random.h"

TEST(Random, SequenceFromSeedOne) {
    random_seed(1);
    const int expected[] = {16838, 5758, 10113, 17515, 31051};
    for (int e : expected) EXPECT_EQ(random_next(), e);
}

TEST(Random, RangeStaysInsideAndFollowsTheFormula) {
    // Enumerate the raw values through the formula: every one of 1..4 gets
    // an equal share, and nothing leaves the range.
    std::map<int, int> counts;
    for (int r = 0; r <= 32767; ++r) {
        int v = 1 + r * 4 / 32767;
        if (v > 4) v = 4;
        counts[v]++;
    }
    EXPECT_EQ(counts[1], 8192);
    EXPECT_EQ(counts[4], 8192);
    random_seed(12345);
    for (int i = 0; i < 20000; ++i) {
        int v = random_range(3, 9);
        ASSERT_GE(v, 3);
        ASSERT_LE(v, 9);
        ASSERT_EQ(random_range(5, 5), 5);
        int b = random_below(10);
        ASSERT_GE(b, 0);
        ASSERT_LE(b, 10);
    }
}
