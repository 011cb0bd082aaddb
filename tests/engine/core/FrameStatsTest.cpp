#include <gtest/gtest.h>

#include "engine/core/FrameStats.h"

namespace eng {
namespace {

// 98 quick frames, one slow and one hitch: the median stays with the quick
// ones, p99 and max show the slow ones, within the histogram's 2.3 % steps.
TEST(FrameStats, PercentilesShowAHitchAmongSteadyFrames) {
    FrameStats stats;
    for (int i = 0; i < 98; ++i)
        stats.Add(2.0, 10);
    stats.Add(20.0, 41);
    stats.Add(150.0, 12);
    EXPECT_EQ(stats.frames(), 100);
    EXPECT_NEAR(stats.PercentileMs(0.5), 2.0, 2.0 * 0.024);
    EXPECT_NEAR(stats.PercentileMs(0.99), 20.0, 20.0 * 0.024);
    EXPECT_DOUBLE_EQ(stats.PercentileMs(1.0), 150.0) << "never above the largest frame";
    EXPECT_DOUBLE_EQ(stats.MaxMs(), 150.0);
    EXPECT_EQ(stats.MaxDrawCalls(), 41);
    EXPECT_DOUBLE_EQ(stats.MeanMs(), (98 * 2.0 + 20.0 + 150.0) / 100) << "the mean counts every frame exactly";
}

TEST(FrameStats, ExtremesAndNoFramesStayInRange) {
    FrameStats none;
    EXPECT_EQ(none.PercentileMs(0.5), 0);
    EXPECT_EQ(none.MeanMs(), 0);
    FrameStats stats;
    stats.Add(0.0, 0);
    stats.Add(-1.0, 0);  // a clock that stepped back
    stats.Add(1e9, 0);   // beyond the last bucket
    EXPECT_LE(stats.PercentileMs(0.5), 1e-3);
    EXPECT_DOUBLE_EQ(stats.MaxMs(), 1e9);
    EXPECT_GT(stats.PercentileMs(1.0), 1e4);
}

}  // namespace
}  // namespace eng
