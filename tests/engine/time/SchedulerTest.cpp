/*
 * Checks how Scheduler runs coroutine sequences against Time. A test starts small sequences that
 * report through pointers to its locals, then advances frames, each being Time::BeginFrame
 * followed by Scheduler::Tick. Start runs a sequence up to its first await, and later ticks resume
 * it once its wait is over. Because frames have a fixed length, the tests can name the exact frame
 * of each resume. DestroyFlag shows when a coroutine frame is destroyed, whether by finishing, by
 * a stop or with the scheduler.
 */
#include "engine/time/Scheduler.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace eng {
namespace {

// Seconds per frame. At normal speed a wait of 0.2 takes 4 frames and one of 0.1 takes 2, which is
// where the frame numbers below come from.
constexpr double kFrame = 0.05;

// The runtime's pair, with this Time installed as the current one.
struct Runtime {
    Time time;
    Scheduler scheduler;

    Runtime() { Time::SetCurrent(&time); }
    // The pointer is cleared before the members are destroyed, so no later test finds a Time that
    // is gone.
    ~Runtime() { Time::SetCurrent(nullptr); }
    void Frame() {
        // Time must move first, so that the tick judges waits by the new frame's clock and count.
        time.BeginFrame(kFrame);
        scheduler.Tick(time);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }
};

// Stands for any local with a destructor, to see when a frame is destroyed.
struct DestroyFlag {
    bool* destroyed;
    ~DestroyFlag() { *destroyed = true; }
};

// The caller's value in resumedAt, -1 in these tests, stays as it is if the sequence is never
// resumed.
Sequence ResumeAfter(SequenceWait wait, const Time* time, int64_t* resumedAt) {
    co_await wait;
    *resumedAt = time->frameCount();
}

Sequence HoldLocal(bool* destroyed, bool* resumed) {
    // The flag lives in the coroutine frame, so it is set both when the body finishes and when the
    // frame is destroyed during the wait. The resumed flag tells the two apart.
    DestroyFlag flag{destroyed};
    co_await Wait(0.1f);
    *resumed = true;
}

TEST(SchedulerTest, WaitsResumeWhenTheirClockReachesTheTarget) {
    struct Case {
        const char* name;
        float scale;
        // A function and not a stored wait, so that the wait is built when the sequence starts,
        // after the case's own Time and scale are set.
        std::function<SequenceWait()> wait;
        int64_t frames;  // after the frame it was started in; -1 for never
    };
    const Case cases[] = {
        {"Wait", 1.0f, [] { return Wait(0.2f); }, 4},
        {"Wait at half speed", 0.5f, [] { return Wait(0.2f); }, 8},
        {"Wait while paused", 0.0f, [] { return Wait(0.2f); }, -1},
        {"Wait 0 while paused", 0.0f, [] { return Wait(0.0f); }, 1},
        {"WaitRealtime at half speed", 0.5f, [] { return WaitRealtime(0.2f); }, 4},
        {"WaitRealtime while paused", 0.0f, [] { return WaitRealtime(0.2f); }, 4},
        {"NextFrame while paused", 0.0f, [] { return NextFrame(); }, 1},
        {"WaitFrames", 1.0f, [] { return WaitFrames(3); }, 3},
        {"WaitFrames 0", 1.0f, [] { return WaitFrames(0); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int64_t resumedAt = -1;
        Runtime rt;
        rt.time.SetTimeScale(c.scale);
        rt.time.BeginFrame(kFrame);  // started in Update, before this frame's tick
        rt.scheduler.Start(ResumeAfter(c.wait(), &rt.time, &resumedAt), nullptr);
        rt.scheduler.Tick(rt.time);
        // A paused wait would loop for ever, so 100 frames is the limit. The slowest case that
        // does resume needs 8.
        for (int i = 0; i < 100 && resumedAt < 0; ++i)
            rt.Frame();
        // The sequence starts in frame 1, so 1 is taken off: Wait(0.2f) at full speed resumes in
        // frame 5 and gives 4. A wait that never ended keeps its -1.
        EXPECT_EQ(resumedAt < 0 ? -1 : resumedAt - 1, c.frames);
    }
}

Sequence StartOnNextTick(Scheduler* scheduler, const Time* time, int64_t* resumedAt) {
    co_await NextFrame();
    scheduler->Start(ResumeAfter(NextFrame(), time, resumedAt), nullptr);
}

TEST(SchedulerTest, NextFrameMeansTheFollowingFrameWhereverTheSequenceStarted) {
    int64_t beforeTick = -1, duringTick = -1, afterTick = -1;
    Runtime rt;
    // Started in frame 0, so it becomes due in the tick of frame 1 and starts its inner sequence
    // during that tick. The inner one must then wait for frame 2 and not run again in frame 1.
    rt.scheduler.Start(StartOnNextTick(&rt.scheduler, &rt.time, &duringTick), nullptr);
    rt.time.BeginFrame(kFrame);
    rt.scheduler.Start(ResumeAfter(NextFrame(), &rt.time, &beforeTick), nullptr);
    rt.scheduler.Tick(rt.time);
    rt.scheduler.Start(ResumeAfter(NextFrame(), &rt.time, &afterTick), nullptr);
    EXPECT_EQ(beforeTick, -1);
    EXPECT_EQ(duringTick, -1);

    rt.Frame();
    EXPECT_EQ(beforeTick, 2);
    EXPECT_EQ(duringTick, 2);
    EXPECT_EQ(afterTick, 2);
}

Sequence CountedWaitUntil(int* checks, int* resumes) {
    // The third check is the first to return true. The long wait afterwards keeps the sequence
    // alive, so a condition still being tested after its success would push checks past 3.
    co_await WaitUntil([checks] { return ++*checks >= 3; });
    ++*resumes;
    co_await Wait(100.0f);
}

TEST(SchedulerTest, WaitUntilIsTestedOncePerTickUntilTrue) {
    int checks = 0, resumes = 0;
    Runtime rt;
    rt.scheduler.Start(CountedWaitUntil(&checks, &resumes), nullptr);
    // Start reaches the WaitUntil but does not test the condition; the first test comes with the
    // first tick.
    EXPECT_EQ(checks, 0);
    rt.Frames(2);
    EXPECT_EQ(checks, 2);
    EXPECT_EQ(resumes, 0);
    rt.Frames(5);
    EXPECT_EQ(checks, 3);
    EXPECT_EQ(resumes, 1);
}

TEST(SchedulerTest, StoppingDestroysTheFrameAndNeverResumesIt) {
    // Only the addresses serve as owners. Both values are 0, so stopping by owner must compare
    // pointers and not contents.
    const int owner = 0, otherOwner = 0;
    struct Case {
        const char* name;
        std::function<void(Scheduler&, SequenceHandle)> stop;
    };
    const Case cases[] = {
        {"by handle", [](Scheduler& s, SequenceHandle h) { s.Stop(h); }},
        {"by owner", [&](Scheduler& s, SequenceHandle) { s.StopOwnedBy(&owner); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool destroyed = false, resumed = false, otherDestroyed = false, otherResumed = false;
        Runtime rt;
        const SequenceHandle handle = rt.scheduler.Start(HoldLocal(&destroyed, &resumed), &owner);
        const SequenceHandle other = rt.scheduler.Start(HoldLocal(&otherDestroyed, &otherResumed), &otherOwner);
        // One frame leaves both sequences halfway through their two-frame wait, so the stop hits
        // one that has begun and is not yet due.
        rt.Frame();
        c.stop(rt.scheduler, handle);

        EXPECT_TRUE(destroyed);
        EXPECT_FALSE(rt.scheduler.IsRunning(handle));
        EXPECT_TRUE(rt.scheduler.IsRunning(other));
        // Enough frames for both waits to have ended: the stopped sequence must stay silent while
        // the other one finishes.
        rt.Frames(5);
        EXPECT_FALSE(resumed);
        EXPECT_TRUE(otherResumed);
        EXPECT_TRUE(otherDestroyed);  // finishing destroys the frame too
        EXPECT_FALSE(rt.scheduler.IsRunning(other));
        EXPECT_EQ(rt.scheduler.RunningCount(), 0u);
        rt.scheduler.Stop(handle);  // stale handles are harmless
        rt.scheduler.Stop(SequenceHandle{});
    }
}

TEST(SchedulerTest, DestroyingTheSchedulerDestroysWaitingFrames) {
    bool destroyed = false, resumed = false;
    {
        Scheduler scheduler;
        // No tick follows, so the sequence is still at its first await when the block ends and the
        // scheduler is destroyed.
        scheduler.Start(HoldLocal(&destroyed, &resumed), nullptr);
    }
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(resumed);
}

// The handle comes as a pointer because the body runs to its first await inside Start, before
// Start has returned the handle. It is read only after that await, when the caller has stored it.
Sequence StopSelfOnNextTick(Scheduler* scheduler, const SequenceHandle* self, bool* destroyed, bool* runningAfterStop,
                            bool* resumedAfterStop) {
    DestroyFlag flag{destroyed};
    co_await NextFrame();
    // The body is executing here, so its frame cannot be destroyed yet. IsRunning turns false at
    // once, the code runs on to the next co_await, and the frame is destroyed there.
    scheduler->Stop(*self);
    *runningAfterStop = scheduler->IsRunning(*self);
    co_await NextFrame();
    *resumedAfterStop = true;
}

TEST(SchedulerTest, ASequenceThatStopsItselfEndsAtItsNextAwait) {
    bool destroyed = false, runningAfterStop = true, resumedAfterStop = false;
    SequenceHandle self;
    Runtime rt;
    self = rt.scheduler.Start(
        StopSelfOnNextTick(&rt.scheduler, &self, &destroyed, &runningAfterStop, &resumedAfterStop), nullptr);
    rt.Frame();
    EXPECT_FALSE(runningAfterStop);
    EXPECT_TRUE(destroyed);
    rt.Frames(3);
    EXPECT_FALSE(resumedAfterStop);
}

Sequence StopOwnerOnNextTick(Scheduler* scheduler, const void* owner, bool* destroyed) {
    DestroyFlag flag{destroyed};
    co_await NextFrame();
    // The running sequence has this owner too, so the call stops it along with its siblings, and
    // it ends at the next await.
    scheduler->StopOwnedBy(owner);
    co_await NextFrame();
}

TEST(SchedulerTest, ASequenceCanStopItsOwnersOtherSequencesDueInTheSameTick) {
    const int owner = 0, otherOwner = 0;
    int64_t dueSiblingResumedAt = -1;
    bool stopperDestroyed = false, siblingDestroyed = false, siblingResumed = false;
    bool bystanderDestroyed = false, bystanderResumed = false;
    Runtime rt;
    // Started first, so it is resumed ahead of dueSibling in the same tick. In the other order
    // dueSibling would already have recorded frame 1 before being stopped.
    rt.scheduler.Start(StopOwnerOnNextTick(&rt.scheduler, &owner, &stopperDestroyed), &owner);
    const SequenceHandle dueSibling =
        rt.scheduler.Start(ResumeAfter(NextFrame(), &rt.time, &dueSiblingResumedAt), &owner);
    rt.scheduler.Start(HoldLocal(&siblingDestroyed, &siblingResumed), &owner);
    rt.scheduler.Start(HoldLocal(&bystanderDestroyed, &bystanderResumed), &otherOwner);

    rt.Frame();
    EXPECT_TRUE(stopperDestroyed);
    EXPECT_TRUE(siblingDestroyed);
    EXPECT_FALSE(rt.scheduler.IsRunning(dueSibling));
    // The one left is the sequence of otherOwner, whose wait ends in frame 2.
    EXPECT_EQ(rt.scheduler.RunningCount(), 1u);
    rt.Frames(3);
    EXPECT_EQ(dueSiblingResumedAt, -1);
    EXPECT_FALSE(siblingResumed);
    EXPECT_TRUE(bystanderResumed);
}

Sequence CountSteps(int* started, int* finished) {
    // Counted inside Start, since the body runs at once up to its first await. In the test below
    // started is therefore complete while finished is still 0.
    ++*started;
    co_await NextFrame();
    ++*finished;
}

Sequence SpawnOnNextTick(Scheduler* scheduler, int count, int* started, int* finished) {
    co_await NextFrame();
    for (int i = 0; i < count; ++i)
        scheduler->Start(CountSteps(started, finished), nullptr);
    co_await NextFrame();
}

TEST(SchedulerTest, SequencesStartedDuringATickRunToTheirFirstAwaitAndWaitForTheNext) {
    const int count = 1000;  // well past the reserve, so the list grows mid-tick
    int started = 0, finished = 0;
    Runtime rt;
    rt.scheduler.Start(SpawnOnNextTick(&rt.scheduler, count, &started, &finished), nullptr);
    rt.Frame();
    EXPECT_EQ(started, count);
    EXPECT_EQ(finished, 0);
    // The extra one is the spawner, which is waiting at its own second NextFrame.
    EXPECT_EQ(rt.scheduler.RunningCount(), size_t(count) + 1);
    rt.Frame();
    EXPECT_EQ(finished, count);
    EXPECT_EQ(rt.scheduler.RunningCount(), 0u);
}

Sequence Child(std::vector<std::string>* steps, const Time* time, bool* destroyed) {
    // Set when the child's frame is destroyed, which lets the tests tell a child that is gone from
    // a parent that is still waiting.
    DestroyFlag flag{destroyed};
    steps->push_back("child " + std::to_string(time->frameCount()));
    co_await Wait(0.1f);
    steps->push_back("child " + std::to_string(time->frameCount()));
}

Sequence Parent(std::vector<std::string>* steps, const Time* time, bool* childDestroyed) {
    steps->push_back("parent " + std::to_string(time->frameCount()));
    // Awaiting a Sequence starts it at once, within the same frame, and the parent goes on only
    // after it has ended.
    co_await Child(steps, time, childDestroyed);
    steps->push_back("parent " + std::to_string(time->frameCount()));
    co_await Wait(100.0f);
}

TEST(SchedulerTest, AnAwaitedSequenceRunsToItsEndBeforeTheParentGoesOn) {
    std::vector<std::string> steps;
    bool childDestroyed = false;
    Runtime rt;
    rt.time.BeginFrame(kFrame);
    const SequenceHandle parent = rt.scheduler.Start(Parent(&steps, &rt.time, &childDestroyed), nullptr);
    rt.scheduler.Tick(rt.time);
    rt.Frames(3);
    // The child waits 0.1 from frame 1 and ends in frame 3. The parent continues in that same
    // frame, so the handover costs no extra frame.
    EXPECT_EQ(steps, (std::vector<std::string>{"parent 1", "child 1", "child 3", "parent 3"}));
    EXPECT_TRUE(childDestroyed);
    // The parent is in its 100 second wait, so the child's frame was destroyed when the child
    // finished and did not have to wait for the parent's end.
    EXPECT_TRUE(rt.scheduler.IsRunning(parent));
}

TEST(SchedulerTest, StoppingAParentDestroysTheChildItWaitsOn) {
    std::vector<std::string> steps;
    bool childDestroyed = false;
    Runtime rt;
    const SequenceHandle parent = rt.scheduler.Start(Parent(&steps, &rt.time, &childDestroyed), nullptr);
    rt.scheduler.Stop(parent);
    EXPECT_TRUE(childDestroyed);
    rt.Frames(5);
    // Both entries were written inside Start, one by the parent and one by the child. The five
    // frames after the stop add none.
    EXPECT_EQ(steps.size(), 2u);
}

Sequence ThrowOnNextTick() {
    co_await NextFrame();
    throw std::runtime_error("boom");
}

Sequence ThrowInChild(bool* wentOn) {
    // The exception comes out of this co_await in the parent, which does not catch it, so the
    // parent ends as well and wentOn stays false.
    co_await ThrowOnNextTick();
    *wentOn = true;
}

Sequence ThrowInCondition(bool* wentOn) {
    // The return type is spelled out because a body that only throws would be deduced as void.
    // Here the exception comes from the condition and not from the sequence's own body.
    co_await WaitUntil([]() -> bool { throw std::runtime_error("boom"); });
    *wentOn = true;
}

TEST(SchedulerTest, AnExceptionEndsOnlyTheSequenceThatThrewWithOneErrorLine) {
    struct Case {
        const char* name;
        std::function<Sequence(bool*)> make;
    };
    const Case cases[] = {
        {"in the body", [](bool*) { return ThrowOnNextTick(); }},
        {"in an awaited child", [](bool* wentOn) { return ThrowInChild(wentOn); }},
        {"in a WaitUntil condition", [](bool* wentOn) { return ThrowInCondition(wentOn); }},
    };
    Log::SetEcho(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool wentOn = false, bystanderDestroyed = false, bystanderResumed = false;
        Runtime rt;
        const SequenceHandle thrower = rt.scheduler.Start(c.make(&wentOn), nullptr);
        rt.scheduler.Start(HoldLocal(&bystanderDestroyed, &bystanderResumed), nullptr);
        Log::Clear();  // the same line said again would count as a repeat
        const size_t linesBefore = Log::Lines().size();
        // The throw happens in the first frame and the bystander is due in the second, so its
        // resume shows that the scheduler kept ticking after the error.
        rt.Frames(3);
        // Exactly one new line, also for the awaited child, where the exception passes through two
        // sequences.
        ASSERT_EQ(Log::Lines().size(), linesBefore + 1);
        EXPECT_NE(Log::Lines().back().find("boom"), std::string::npos);
        EXPECT_FALSE(rt.scheduler.IsRunning(thrower));
        EXPECT_FALSE(wentOn);
        EXPECT_TRUE(bystanderResumed);
    }
    Log::SetEcho(true);
}

TEST(SchedulerTest, InvokeCallsOnceWhenItsTimeHasPassed) {
    const int owner = 0;
    struct Case {
        const char* name;
        bool realtime;
        float scale;
        bool stopOwner;
        int64_t frame;  // of the call; -1 for never
    };
    const Case cases[] = {
        {"game time", false, 1.0f, false, 4},
        {"game time while paused", false, 0.0f, false, -1},
        {"realtime while paused", true, 0.0f, false, 4},
        {"owner stopped", false, 1.0f, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Holds the frame of every call, so a single comparison checks both that the call came on
        // time and that it came once.
        std::vector<int64_t> calls;
        Runtime rt;
        rt.time.SetTimeScale(c.scale);
        const auto fn = [&] { calls.push_back(rt.time.frameCount()); };
        if (c.realtime) {
            rt.scheduler.InvokeRealtime(fn, 0.2f, &owner);
        } else {
            rt.scheduler.Invoke(fn, 0.2f, &owner);
        }
        rt.Frame();
        // One frame has passed and the call is due in the fourth, so the stop must cancel a call
        // that is still pending.
        if (c.stopOwner) rt.scheduler.StopOwnedBy(&owner);
        // Runs far past frame 4, so a call that repeated, or one made in spite of the pause or the
        // stop, would show up in the list.
        rt.Frames(20);
        EXPECT_EQ(calls, c.frame < 0 ? std::vector<int64_t>{} : std::vector<int64_t>{c.frame});
    }
}

}  // namespace
}  // namespace eng
