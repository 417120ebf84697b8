/*
 * Checks the shared random generator: which ends its ranges include, and that its sequence depends
 * on the seed alone. Each test sets the seed itself, since the state is static and outlives a
 * test.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "engine/core/Statics.h"

using engine::Random;

TEST(RandomTest, IntegerRangesExcludeTheTopAndFloatRangesIncludeBothEnds) {
    Random::seed(7);
    std::set<int> ints;
    float lo = 1, hi = 0;
    for (int i = 0; i < 20000; ++i) {
        // With 20000 draws over four values, each one is all but certain to turn up.
        ints.insert(Random::range(2, 6));
        float f = Random::range(0.0f, 1.0f);
        lo = std::min(lo, f);
        hi = std::max(hi, f);
    }
    EXPECT_EQ(ints, (std::set<int>{2, 3, 4, 5}));
    EXPECT_GE(lo, 0.0f);
    EXPECT_LE(hi, 1.0f);
    EXPECT_EQ(Random::range(5, 5), 5);
    // An empty or reversed integer range gives its first argument.
    EXPECT_EQ(Random::range(5, 3), 5);
    EXPECT_EQ(Random::range(-3, -2), -3);
    EXPECT_FLOAT_EQ(Random::range(2.0f, 2.0f), 2.0f);
}

TEST(RandomTest, TheSameSeedGivesTheSameNumbersAndResetRestoresTheStartSeed) {
    auto draw = [] {
        std::vector<int> v;
        for (int i = 0; i < 50; ++i)
            v.push_back(Random::range(0, 1000));
        return v;
    };
    Random::seed(99);
    auto a = draw();
    Random::seed(99);
    EXPECT_EQ(draw(), a);
    engine::statics::resetAll();
    auto b = draw();
    Random::seed(Random::kDefaultSeed);
    EXPECT_EQ(draw(), b);
}
