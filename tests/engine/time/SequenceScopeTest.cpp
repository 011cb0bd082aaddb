/*
 * Checks three ways to end scheduled work: stopping a scope, stopping by owner, and destroying the
 * scope. Small coroutines append to a string, Clock::Frames drives them in frames of 0.05 s, and
 * the string then shows which of them still ran. Ticks come only from Frames, so real time plays
 * no part.
 */
#include "engine/time/SequenceScope.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"

namespace eng {
namespace {

struct Clock {
    Time time;
    Scheduler scheduler;

    Clock() { Time::SetCurrent(&time); }
    // Uninstalls the Time so that the global pointer does not outlive this object.
    ~Clock() { Time::SetCurrent(nullptr); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            time.BeginFrame(0.05);
            scheduler.Tick(time);
        }
    }
};

Sequence StepsInto(std::string* log, std::string mark) {
    for (int i = 0; i < 3; ++i) {
        co_await NextFrame();
        *log += mark;
    }
}

int owner = 0;  // only its address is used

}  // namespace

TEST(SequenceScopeTest, StopAllEndsOnlyWhatWentThroughTheScope) {
    Clock clock;
    std::string log;
    // Declared after the clock, so it is destroyed first, while the scheduler it started work on
    // still exists.
    SequenceScope scope;
    scope.Start(clock.scheduler, StepsInto(&log, "a"), &owner);
    // The 0.1 s delay spans two frames, so after the single frame below the call is still pending
    // and counts as running.
    scope.Invoke(
        clock.scheduler, [&log] { log += "i"; }, 0.1f, &owner);
    clock.scheduler.Start(StepsInto(&log, "b"), &owner);
    clock.Frames(1);
    EXPECT_EQ(log, "ab");
    EXPECT_EQ(scope.RunningCount(), 2u);

    scope.StopAll();
    clock.Frames(4);
    EXPECT_EQ(log, "abbb") << "the scope's sequence and delayed call never act again; the other runs on";
    EXPECT_EQ(scope.RunningCount(), 0u);
}

TEST(SequenceScopeTest, ASequenceLeavingItsOwnScopeStopsAtItsNextWait) {
    Clock clock;
    std::string log;
    SequenceScope scope;
    // The pointers are parameters, not captures, because a coroutine copies its parameters into
    // its own frame while captures stay in the lambda object.
    auto leaves = [](SequenceScope* from, std::string* out) -> Sequence {
        co_await NextFrame();
        *out += "leave;";
        from->StopAll();  // as a state's last step changing the state does
        *out += "after;";
        co_await NextFrame();
        *out += "never;";
    };
    scope.Start(clock.scheduler, leaves(&scope, &log), &owner);
    clock.Frames(3);
    EXPECT_EQ(log, "leave;after;");
    EXPECT_EQ(clock.scheduler.RunningCount(), 0u);
}

TEST(SequenceScopeTest, TheOwnerStillStopsThemAndDestroyingTheScopeStopsTheRest) {
    Clock clock;
    std::string log;
    {
        SequenceScope scope;
        scope.Start(clock.scheduler, StepsInto(&log, "a"), &owner);
        clock.scheduler.StopOwnedBy(&owner);
        EXPECT_EQ(scope.RunningCount(), 0u);
        scope.Start(clock.scheduler, StepsInto(&log, "c"), &owner);
        // One frame logs one "c". The scope then ends with two steps outstanding, which the three
        // frames below would have logged.
        clock.Frames(1);
    }
    clock.Frames(3);
    EXPECT_EQ(log, "c");
    EXPECT_EQ(clock.scheduler.RunningCount(), 0u);
}

}  // namespace eng
