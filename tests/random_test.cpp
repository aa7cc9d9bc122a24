#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/random.h"

TEST(Random, SequenceFromSeedOne) {
    random_seed(1);
    const int expected[] = {16838, 5758, 10113, 17515, 31051};
    for (int e : expected) EXPECT_EQ(random_next(), e);
}

namespace {

// The seed whose next raw value is r: the state after the step must be
// r << 16, so the seed is (r << 16 - 12345) times the inverse of the
// multiplier modulo 2^32.
uint32_t seed_giving(int32_t r) {
    const uint32_t a = 1103515245u;
    uint32_t inverse = a;   // Newton's step doubles the correct low bits
    for (int i = 0; i < 5; ++i) inverse *= 2u - a * inverse;
    return ((static_cast<uint32_t>(r) << 16) - 12345u) * inverse;
}

} // namespace

TEST(Random, RangeStaysInsideAndFollowsTheFormula) {
    // Every raw value 0 .. 32767 through the code: each of 1 .. 4 gets an
    // equal share, 4 only by the fold of the top value, nothing leaves the
    // range; random_below reaches n only at the top value.
    std::map<int, int> counts;
    for (int32_t r = 0; r <= 32767; ++r) {
        random_seed(seed_giving(r));
        const int32_t v = random_range(1, 4);
        ASSERT_EQ(v, std::min(1 + r * 4 / 32767, 4)) << r;
        counts[v]++;
        random_seed(seed_giving(r));
        ASSERT_EQ(random_below(10), r * 10 / 32767) << r;
    }
    EXPECT_EQ(counts.size(), 4u);
    EXPECT_EQ(counts[1], 8192);
    EXPECT_EQ(counts[2], 8192);
    EXPECT_EQ(counts[3], 8192);
    EXPECT_EQ(counts[4], 8192);
    random_seed(seed_giving(32767));
    EXPECT_EQ(random_below(10), 10);
    random_seed(seed_giving(32766));
    EXPECT_EQ(random_below(10), 9);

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
