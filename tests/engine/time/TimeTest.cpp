/*
 * Pins down how Time turns measured frame lengths into game time, unscaled time, real time and a
 * number of fixed steps. Tests feed BeginFrame with chosen lengths, so the results do not depend
 * on a real clock. Game and unscaled time use the capped delta, while real time keeps the full
 * measured length. FixedStepsDue hands out the steps of the latest frame and consumes them.
 */
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <vector>

namespace eng {
namespace {

// The cap of 0.1 s applies before the scale: 5.0 s at scale 2 becomes 0.1 unscaled and 0.2 scaled.
// With a single frame run, the game time total must equal that frame's delta.
TEST(TimeTest, FrameDeltasAreCappedAndScaled) {
    struct Case {
        double measured;
        float scale;
        float unscaled;  // expected
        float scaled;    // expected
    };
    const Case cases[] = {
        {0.016, 1.0f, 0.016f, 0.016f}, {0.016, 0.5f, 0.016f, 0.008f},
        {0.016, 0.0f, 0.016f, 0.0f},   {0.016, -2.0f, 0.016f, 0.0f},  // negative scale clamps to paused
        {5.0, 1.0f, 0.1f, 0.1f},                                      // a stall does not teleport
        {5.0, 2.0f, 0.1f, 0.2f},       {-1.0, 1.0f, 0.0f, 0.0f},      // a clock going backwards counts as no time
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "measured " << c.measured << " scale " << c.scale);
        Time time;
        time.SetTimeScale(c.scale);
        time.BeginFrame(c.measured);
        EXPECT_FLOAT_EQ(time.unscaledDeltaTime(), c.unscaled);
        EXPECT_FLOAT_EQ(time.deltaTime(), c.scaled);
        EXPECT_FLOAT_EQ(float(time.time()), time.deltaTime());
        EXPECT_DOUBLE_EQ(time.realtimeSinceStartup(), c.measured < 0 ? 0.0 : c.measured);
    }
}

// Game time gets 0.05 * 0.5, then the stall capped to 0.1 * 0.5, then nothing while paused.
TEST(TimeTest, TotalsAccumulateOnTheirOwnClocks) {
    Time time;
    time.SetTimeScale(0.5f);
    time.BeginFrame(0.05);
    time.BeginFrame(1.0);  // stall
    time.SetTimeScale(0.0f);
    time.BeginFrame(0.05);

    EXPECT_EQ(time.frameCount(), 3);
    EXPECT_NEAR(time.time(), 0.025 + 0.05, 1e-6);
    EXPECT_NEAR(time.unscaledTime(), 0.05 + 0.1 + 0.05, 1e-6);
    EXPECT_NEAR(time.realtimeSinceStartup(), 1.1, 1e-6);
}

TEST(TimeTest, FixedStepModeIgnoresTheMeasuredTime) {
    Time time(Time::Mode::FixedStep);
    time.BeginFrame(3.0);
    time.BeginFrame(0.0);
    EXPECT_FLOAT_EQ(time.unscaledDeltaTime(), 1.0f / 60.0f);
    EXPECT_NEAR(time.realtimeSinceStartup(), 2.0 / 60.0, 1e-9);
    EXPECT_EQ(time.frameCount(), 2);
}

// A step is 0.02 s of game time. In the first case 0.01 gives no step, the next 0.01 completes
// one, 0.03 gives one and leaves 0.01, and 0.05 on top of that gives three.
TEST(TimeTest, FixedStepsCarryTheRemainderOver) {
    struct Case {
        const char* name;
        float scale;
        std::vector<double> frames;
        std::vector<int> steps;  // expected per frame
    };
    const Case cases[] = {
        {"remainder carries", 1.0f, {0.01, 0.01, 0.03, 0.05}, {0, 1, 1, 3}},
        {"paused runs none", 0.0f, {0.05, 0.05}, {0, 0}},
        {"scaled game time", 0.5f, {0.04, 0.04, 0.02}, {1, 1, 0}},
        // 0.4 s of game time would be 20 steps: capped, and the backlog dropped.
        {"capped", 4.0f, {0.1, 0.001}, {Time::kMaxFixedStepsPerFrame, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Time time;
        time.SetTimeScale(c.scale);
        std::vector<int> steps;
        for (const double frame : c.frames) {
            time.BeginFrame(frame);
            // Must be asked once per frame, since asking uses up the steps.
            steps.push_back(time.FixedStepsDue());
        }
        EXPECT_EQ(steps, c.steps);
    }
}

// 600 frames of 1/60 s are 10 s, or 500 steps of 0.02 s. A frame is shorter than a step, so no
// frame may owe more than one.
TEST(TimeTest, HeadlessFramesRunFiveFixedStepsEverySixFrames) {
    Time time(Time::Mode::FixedStep);
    int total = 0;
    for (int frame = 0; frame < 600; ++frame) {
        time.BeginFrame(0.0);
        const int steps = time.FixedStepsDue();
        EXPECT_LE(steps, 1);
        total += steps;
    }
    EXPECT_EQ(total, 500);
    EXPECT_EQ(time.FixedStepsDue(), 0);  // already consumed this frame
}

TEST(TimeTest, CurrentFallsBackWhenNoneIsInstalled) {
    Time mine;
    Time::SetCurrent(&mine);
    EXPECT_EQ(&Time::Current(), &mine);
    // Also needed because mine is about to go out of scope while the global pointer would still
    // name it.
    Time::SetCurrent(nullptr);
    EXPECT_NE(&Time::Current(), &mine);
}

}  // namespace
}  // namespace eng
