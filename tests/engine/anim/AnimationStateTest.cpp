/*
 * Checks on which frame AnimationState fires events and completions, and in what order. The
 * fixture builds a skeleton with three short animations, subscribes to the state's Complete and
 * Event, and steps it with Frames while Note writes down each callback with the frame number. Most
 * tests compare the whole log, so a missing, extra or misplaced callback fails them. SetAnimation
 * itself fires nothing: the event at time 0 comes with the first Update, on frame 1.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimTestSupport.h"
#include "engine/anim/AnimationState.h"

namespace eng {
namespace {

constexpr float kFrame = float(1.0 / 60.0);  // what Time hands out in fixed-step runs

// Steps a state frame by frame and writes down what fired on which frame.
class StateTiming : public testing::Test {
protected:
    void SetUp() override {
        data = test::MakeSkeleton({
            test::MakeAnimation("loop", 1.0f, {{"start", 0.0f}, {"mid", 0.5f}}),
            test::MakeAnimation("once", 0.5f, {{"hit", 0.25f}}),
            test::MakeAnimation("other", 1.0f, {{"begin", 0.0f}}),
        });
        state = std::make_shared<AnimationState>(data);
        state->Complete.Add([this](TrackEntry& e) { Note(e.animationName() + ".complete"); });
        state->Event.Add([this](TrackEntry&, const SkeletonEvent& e) { Note(e.name); });
    }
    void Note(const std::string& what) { log.push_back(std::to_string(frame) + " " + what); }
    void Frames(int count, float step = kFrame) {
        for (int i = 0; i < count; ++i) {
            // Counted before the update, so the first step is frame 1 and frame n ends at n/60 s.
            // The count carries on over several calls.
            ++frame;
            state->Update(step);
        }
    }

    std::shared_ptr<SkeletonData> data;
    std::shared_ptr<AnimationState> state;
    std::vector<std::string> log;
    int frame = 0;
};

using Log = std::vector<std::string>;

TEST_F(StateTiming, EventsFireOnTheFrameThatCrossesThemAndLoopsCompleteEachTime) {
    state->SetAnimation("loop", true);
    Frames(180);
    // At the loop's end on frame 60, the completion comes before the start event of the next pass.
    EXPECT_EQ(log, (Log{"1 start", "30 mid", "60 loop.complete", "60 start", "90 mid", "120 loop.complete", "120 start",
                        "150 mid", "180 loop.complete", "180 start"}));
}

TEST_F(StateTiming, AStepLongerThanALoopFiresEveryLoopInOrder) {
    state->SetAnimation("loop", true);
    Frames(1, 2.75f);
    // 2.75 s hold two full loops and 0.75 s of a third, which reaches mid once more.
    EXPECT_EQ(log,
              (Log{"1 start", "1 mid", "1 loop.complete", "1 start", "1 mid", "1 loop.complete", "1 start", "1 mid"}));
    EXPECT_NEAR(state->current()->animationTime(), 0.75f, 1e-5f);
}

TEST_F(StateTiming, AnAnimationThatDoesNotLoopCompletesOnceAndHoldsItsLastFrame) {
    auto entry = state->SetAnimation("once", false);
    Frames(120);
    EXPECT_EQ(log, (Log{"15 hit", "30 once.complete"}));
    EXPECT_EQ(entry->completions(), 1);
    EXPECT_FLOAT_EQ(entry->animationTime(), 0.5f);
}

TEST_F(StateTiming, TimeScaleAndDelayMoveTheFramesEventsFireOn) {
    struct Case {
        float timeScale, delay;
        Log expected;
    };
    // At double speed mid comes after 0.25 s, on frame 15, and the end on frame 30. A delay of
    // 0.25 s uses up 15 frames, and the 15 left stop short of mid.
    const Case cases[] = {
        {2.0f, 0.0f, {"1 start", "15 mid", "30 loop.complete", "30 start"}},
        {0.5f, 0.0f, {"1 start"}},  // mid at 0.5 s needs a full second
        {1.0f, 0.25f, {"15 start"}},
        {0.0f, 0.0f, {"1 start"}},  // frozen after its first advance
    };
    for (const Case& c : cases) {
        log.clear();
        frame = 0;
        // Scale and delay are set before the first Update, so they hold from frame 1.
        auto entry = state->SetAnimation("loop", true);
        entry->timeScale = c.timeScale;
        entry->delay = c.delay;
        Frames(30);
        EXPECT_EQ(log, c.expected) << "timeScale " << c.timeScale << ", delay " << c.delay;
    }
    // The delay is in the skeleton's seconds, not stretched by the entry's scale.
    log.clear();
    frame = 0;
    auto slow = state->SetAnimation("loop", true);
    slow->timeScale = 0.5f;
    slow->delay = 0.25f;
    Frames(75);
    // The delay ends on frame 15; at half speed mid then takes 1 s, 60 frames more. A stretched
    // delay would put start on frame 30.
    EXPECT_EQ(log, (Log{"15 start", "75 mid"}));
}

TEST_F(StateTiming, EntryCallbacksFireBeforeTheStateEvents) {
    auto entry = state->SetAnimation("once", false);
    entry->event = [this](TrackEntry&, const SkeletonEvent& e) { Note("entry " + e.name); };
    entry->complete = [this](TrackEntry&) { Note("entry complete"); };
    Frames(30);
    EXPECT_EQ(log, (Log{"15 entry hit", "15 hit", "30 entry complete", "30 once.complete"}));
}

TEST_F(StateTiming, AQueuedAnimationTakesOverAtTheEndOfTheCurrentLoop) {
    state->SetAnimation("loop", true);
    Frames(40);
    auto next = state->AddAnimation("other", true);
    Frames(30);
    // On frame 60 begin takes the place of a second start: the queued animation cuts in before the
    // loop repeats.
    EXPECT_EQ(log, (Log{"1 start", "30 mid", "60 loop.complete", "60 begin"}));
    EXPECT_EQ(state->current(), next.get());
    // It got the rest of the step that ended the loop.
    state->SetAnimation("once", false);
    state->AddAnimation("loop", true);
    log.clear();
    Frames(1, 0.75f);
    // once uses 0.5 s of the step and leaves 0.25 s for loop, which is enough for its start event
    // only.
    EXPECT_EQ(log, (Log{"71 hit", "71 once.complete", "71 start"}));
    EXPECT_NEAR(state->current()->animationTime(), 0.25f, 1e-5f);
}

TEST_F(StateTiming, ACompleteCallbackThatSetsANewAnimationStopsTheOldOneAtOnce) {
    auto entry = state->SetAnimation("loop", true);
    entry->complete = [this](TrackEntry&) { state->SetAnimation("other", true); };
    Frames(59);
    Frames(1, 2.0f);  // would cross two more loops of the old animation
    Frames(1);
    // The state's Complete still reports the old entry after the entry's callback has replaced it.
    // The new animation gets nothing of the 2 s step, so begin waits for frame 61.
    EXPECT_EQ(log, (Log{"1 start", "30 mid", "60 loop.complete", "61 begin"}));
    EXPECT_EQ(state->current()->animationName(), "other");
}

TEST_F(StateTiming, CallbacksMayReplaceThemselvesOrClearTheTrack) {
    auto entry = state->SetAnimation("loop", true);
    int calls = 0;
    entry->complete = [&](TrackEntry& self) {
        ++calls;
        // Overwrites the callback while it is running: the first completion adds 1 and the second
        // adds 10, giving 11.
        self.complete = [&](TrackEntry&) { calls += 10; };
    };
    Frames(120);
    EXPECT_EQ(calls, 11);
    // The entry's callback clears the track before the state's Event runs, yet that same mid still
    // reaches the log.
    entry->event = [this](TrackEntry&, const SkeletonEvent&) { state->ClearTrack(); };
    Frames(60);
    EXPECT_EQ(state->current(), nullptr);
    EXPECT_EQ(log.back(), "150 mid") << "nothing fires after the track is cleared";
}

TEST_F(StateTiming, AnUnknownNameKeepsWhatPlays) {
    state->SetAnimation("loop", true);
    auto bogus = state->SetAnimation("nope", true);
    // An unknown name gives back an entry without an animation, not a null pointer, so a caller
    // can set its fields and leave the playing loop unchanged.
    EXPECT_EQ(bogus->animation(), nullptr);
    bogus->timeScale = 3;  // harmless
    EXPECT_EQ(state->current()->animationName(), "loop");
}

}  // namespace
}  // namespace eng
