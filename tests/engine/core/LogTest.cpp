/*
 * Checks how the static log limits the lines it keeps and folds repeats. Since that log is shared
 * by the whole program, the fixture empties and mutes it before each test, then turns the echo
 * back on.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace eng {
namespace {

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
    }
    void TearDown() override {
        Log::Clear();
        Log::SetEcho(true);
    }
};

TEST_F(LogTest, ANoisyRunKeepsOnlyTheMostRecentLinesAndCountsTheRest) {
    const std::size_t extra = 25;
    for (std::size_t i = 0; i < Log::kMaxKept + extra; ++i)
        Log::Info("line " + std::to_string(i));
    const std::vector<std::string> lines = Log::Lines();
    ASSERT_EQ(lines.size(), Log::kMaxKept);
    EXPECT_EQ(lines.front(), "line " + std::to_string(extra));
    EXPECT_EQ(lines.back(), "line " + std::to_string(Log::kMaxKept + extra - 1));
    EXPECT_EQ(Log::Dropped(), extra);
}

TEST_F(LogTest, ALineSaidAgainRightAfterItselfIsKeptOnceWithItsCount) {
    for (int i = 0; i < 100000; ++i)
        Log::Warn("the same warning");
    Log::Warn("another");
    Log::Warn("the same warning");
    EXPECT_EQ(Log::Lines(),
              (std::vector<std::string>{"the same warning (repeated 100000 times)", "another", "the same warning"}));
    // Folded repeats do not count as dropped lines.
    EXPECT_EQ(Log::Dropped(), 0u);
}

}  // namespace
}  // namespace eng
