/*
 * Checks the range rules, float mapping and repeatability of Random. Generators get fixed seeds,
 * so a failure repeats on every run. Integer ranges are sampled many times and the values seen are
 * compared with the expected set, while the float mapping is tested directly through its static
 * functions, without a generator.
 */
#include "engine/time/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace eng {
namespace {

// The widest range sampled for full coverage has 37 values, which gives about 540 draws per value,
// so missing one by chance is practically impossible.
constexpr int kDraws = 20000;

TEST(RandomTest, IntRangeExcludesTheUpperBoundAndHitsEveryOtherValue) {
    struct Case {
        int min, max;
    };
    const Case cases[] = {{0, 2}, {-3, 4}, {5, 6}, {0, 37}};
    Random random(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "[" << c.min << ", " << c.max << ")");
        std::set<int> seen;
        for (int i = 0; i < kDraws; ++i) {
            const int value = random.Range(c.min, c.max);
            ASSERT_GE(value, c.min);
            ASSERT_LT(value, c.max);
            seen.insert(value);
        }
        // Every value was already checked to lie in [min, max), so a matching count proves that
        // none was missed: {-3, 4} must give 7 distinct values.
        EXPECT_EQ(int(seen.size()), c.max - c.min);
    }
}

TEST(RandomTest, IntRangeInclusiveHitsBothEnds) {
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < kDraws; ++i)
        seen.insert(random.RangeInclusive(-2, 2));
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
}

TEST(RandomTest, EmptyOrReversedIntRangesReturnMin) {
    Random random(7);
    EXPECT_EQ(random.Range(4, 4), 4);
    EXPECT_EQ(random.Range(4, -9), 4);
    EXPECT_EQ(random.RangeInclusive(4, 4), 4);
    EXPECT_EQ(random.RangeInclusive(4, -9), 4);
}

TEST(RandomTest, FullWidthIntRangesDoNotOverflow) {
    Random random(7);
    for (int i = 0; i < 1000; ++i) {
        // The width INT_MAX - INT_MIN is 2^32 - 1, which does not fit in an int. The inclusive
        // range has one value more, which does not fit in 32 unsigned bits either.
        EXPECT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
        random.RangeInclusive(INT_MIN, INT_MAX);  // the sanitizer build checks the arithmetic
    }
}

TEST(RandomTest, FloatMappingReachesBothEndsExactly) {
    EXPECT_EQ(Random::UnitFromBits(0u), 0.0f);
    EXPECT_EQ(Random::UnitFromBits(0xFFu), 0.0f);  // only the top 24 bits count
    EXPECT_EQ(Random::UnitFromBits(0xFFFFFFFFu), 1.0f);
    // Without its low 8 bits this is 0xFFFFFE, one step below the top value 0xFFFFFF, so it must
    // stay under 1.
    EXPECT_LT(Random::UnitFromBits(0xFFFFFEFFu), 1.0f);

    struct Case {
        float min, max;
    };
    const Case cases[] = {
        {0.0f, 1.0f}, {-0.1f, 0.3f}, {0.001f, 1.0e7f}, {-5.5f, -5.25f}, {3.0f, -2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "[" << c.min << ", " << c.max << "]");
        EXPECT_EQ(Random::MapUnit(0.0f, c.min, c.max), c.min);
        // Exact equality matters because min + (max - min) can round to a neighbour of max in
        // float arithmetic.
        EXPECT_EQ(Random::MapUnit(1.0f, c.min, c.max), c.max);
        for (int step = 0; step <= 1000; ++step) {
            const float value = Random::MapUnit(float(step) / 1000.0f, c.min, c.max);
            // The case {3, -2} is reversed, so the bounds are sorted before comparing.
            ASSERT_GE(value, std::min(c.min, c.max));
            ASSERT_LE(value, std::max(c.min, c.max));
        }
    }
}

TEST(RandomTest, FloatDrawsStayInTheirRange) {
    Random random(7);
    for (int i = 0; i < kDraws; ++i) {
        const float value = random.Range(-0.1f, 0.3f);
        ASSERT_GE(value, -0.1f);
        ASSERT_LE(value, 0.3f);
        const float unit = random.Value();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
    }
}

std::vector<int> Draws(Random& random) {
    std::vector<int> draws;
    for (int i = 0; i < 8; ++i)
        draws.push_back(random.Range(0, 1000));
    return draws;
}

TEST(RandomTest, ASeedAlwaysGivesTheSameRun) {
    Random first(42), second(42), other(43);
    const std::vector<int> run = Draws(first);
    EXPECT_EQ(Draws(second), run);
    EXPECT_NE(Draws(other), run);
    // first has already given eight draws, so this shows that Seed restarts the run from its
    // beginning.
    first.Seed(42);
    EXPECT_EQ(Draws(first), run);
}

// Pinned so that a change to the generator or the mapping, which would change
// every seeded run (and any replay recorded with one), cannot pass unnoticed.
TEST(RandomTest, SeedFortyTwoGivesThePinnedDraws) {
    Random random(42);
    EXPECT_EQ(Draws(random), (std::vector<int>{413, 969, 3, 539, 650, 594, 684, 522}));
}

}  // namespace
}  // namespace eng
