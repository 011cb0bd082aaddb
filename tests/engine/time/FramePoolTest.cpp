#include "engine/time/FramePool.h"

#include <gtest/gtest.h>

#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"

namespace eng {
namespace {

Sequence WaitThenCount(int* ended) {
    co_await Wait(0.1f);
    ++*ended;
}

// Sequences that end or are stopped give their frames back, and the next
// ones take them: starting and ending short sequences all through play asks
// the heap for nothing once the first few are made.
TEST(FramePool, EndedAndStoppedSequencesHandTheirFramesToTheNext) {
    if (!FramePool::Pooled()) GTEST_SKIP() << "frames come from the heap under AddressSanitizer";
    Time time;
    Time::SetCurrent(&time);
    Scheduler scheduler;
    int ended = 0;
    int owner = 0;
    auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            time.BeginFrame(0.05);
            scheduler.Tick(time);
        }
    };
    scheduler.Start(WaitThenCount(&ended), &owner);
    frames(4);
    ASSERT_EQ(ended, 1);
    const size_t kept = FramePool::KeptCount();
    ASSERT_GE(kept, 1u) << "the ended sequence's frame is kept";
    for (int round = 0; round < 100; ++round) {
        scheduler.Start(WaitThenCount(&ended), &owner);
        EXPECT_EQ(FramePool::KeptCount(), kept - 1) << "the next sequence took it, round " << round;
        if (round % 2)
            scheduler.StopOwnedBy(&owner);
        else
            frames(4);
        EXPECT_EQ(FramePool::KeptCount(), kept) << "and gave it back, round " << round;
    }
    EXPECT_EQ(ended, 51);
    Time::SetCurrent(nullptr);
}

}  // namespace
}  // namespace eng
