/*
 * Drives thrown and homing objects frame by frame through a running game and checks when they
 * land, where they end up and whether their landing callback fires. The flights advance only in
 * game.Step, so each test starts one, steps, and then looks at the object and at a flag the
 * callback sets. Later tests interrupt flights with a new run or with the character's fall. The
 * last one is separate and checks the day counting kept in a settings store.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/storage/KeyValueStore.h"
#include "engine/storage/TempFolder.h"
#include "game/core/GameCore.h"
#include "game/core/TimeManager.h"
#include "game/player/Player.h"
#include "support/TestGame.h"

namespace {

class MotionArc : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(game.Start()); }
    // The runtime owns the object. The reference is good only until the object is destroyed.
    eng::Transform& NewObject(eng::Vec2 at) {
        eng::GameObject& object = game.runtime().CreateObject("Flying");
        object.transform().SetPosition({at.x, at.y, 0});
        return object.transform();
    }
    TestGame game;
};

}  // namespace

TEST_F(MotionArc, AJumpRisesAtMidFlightAndLandsOnItsTargetInHalfASecond) {
    eng::Transform& t = NewObject({0, 0});
    int landedAtFrame = -1;
    int frame = 0;
    GameCore::JumpTo(
        t, {2, 0}, [&] { landedAtFrame = frame; }, 1, 6, 0, true);
    float highest = 0;
    // The callback reads `frame` by reference, so the loop counter itself records the step of the
    // landing. The limit of 40 ends the loop if nothing lands.
    for (frame = 1; frame <= 40 && landedAtFrame < 0; ++frame) {
        // Looked at before this round's step, so 14 of about 30 frames are flown: 14 / 30 of 2
        // units is 0.93, just inside the tolerance.
        if (frame == 15) {
            EXPECT_NEAR(t.position().x, 1.0f, 0.07f) << "x moves at constant speed";
        }
        highest = std::max(highest, t.position().y);
        game.Step();
    }
    EXPECT_NEAR(highest, 0.75f, 0.01f);
    EXPECT_EQ(t.position(), (eng::Vec3{2, 0, 0}));
    EXPECT_NEAR(landedAtFrame, 30, 1) << "0.5 s at 60 frames a second";
}

TEST_F(MotionArc, TheSpeedRatioSetsTheDurationWhateverTheDistance) {
    for (float distance : {1.0f, 9.0f}) {
        eng::Transform& t = NewObject({0, 0});
        int frames = 0;
        bool landed = false;
        GameCore::JumpTo(
            t, {distance, 1}, [&] { landed = true; }, 2, 6, 0, true);
        while (!landed && frames < 100) {
            game.Step();
            ++frames;
        }
        // Ratio 2 halves the half second of the test above: 0.25 s is 15 frames, for 1 unit as for
        // 9.
        EXPECT_NEAR(frames, 15, 1) << distance;
    }
}

TEST_F(MotionArc, ATargetStraightAboveIsReachedOnTheNextFrame) {
    eng::Transform& t = NewObject({3, 0});
    bool landed = false;
    GameCore::JumpTo(t, {3, 2}, [&] { landed = true; });
    // Even with no way to go along x, the callback must not run inside JumpTo itself.
    EXPECT_FALSE(landed);
    game.Step();
    EXPECT_TRUE(landed);
    EXPECT_EQ(t.position(), (eng::Vec3{3, 2, 0}));
}

TEST_F(MotionArc, AHomingFlightEndsOnTheMovingTargetAndBecomesItsChild) {
    eng::Transform& item = NewObject({0, 0});
    eng::Transform& hand = NewObject({4, 1});
    bool landed = false;
    GameCore::MoveTo(
        item, hand, [&] { landed = true; }, 2);
    for (int i = 0; i < 40 && !landed; ++i) {
        // The hand moves on before each step, so a flight aimed at its first place (4, 1) would
        // miss it.
        hand.SetPosition({4 + 0.05f * float(i), 1, 0});
        game.Step();
    }
    ASSERT_TRUE(landed);
    EXPECT_EQ(item.parent(), &hand);
    EXPECT_EQ(item.localPosition, (eng::Vec3{0, 0, 0}));
}

TEST_F(MotionArc, ANewRunStopsWhatIsInTheAirAndClearsItAwayButNotTheCharacter) {
    // Held through a Ref because the object is destroyed during the test. The Ref then reads as
    // false, where a plain reference would dangle.
    eng::Ref<eng::Transform> thrown(&NewObject({0, 0}));
    Player& player = *game.gamePlay().player;
    bool landed = false;
    GameCore::JumpTo(*thrown, {3, 0}, [&] { landed = true; });
    GameCore::JumpTo(*player.graphic, {player.pos.x + 1, player.pos.y}, nullptr, 1.25f, 6, 0, false);
    game.Step(5);
    game.gamePlay().SpawnFromStart();
    // A second is ample for a flight that survived the new run to land and set the flag.
    game.Step(60);
    EXPECT_FALSE(landed) << "the old run's landing never happens";
    EXPECT_FALSE(thrown) << "what was in the air is gone";
    EXPECT_TRUE(player.graphic) << "the character keeps its picture";
}

TEST_F(MotionArc, ALandingWaitsWhileTheCharacterLiesDeadOrKnockedDownAndHappensOnRevive) {
    struct Case {
        const char* what;
        std::function<void(Player&)> fell;
    };
    const Case cases[] = {
        {"dead", [](Player& p) { p.Ded(EMonster::None); }},
        {"knocked down", [](Player& p) { p.Fall2Pepsi(1); }},
    };
    game.gamePlay().LetsGo();
    game.Step(10);
    Player& player = *game.gamePlay().player;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Transform& key = NewObject({0, 0});
        bool landed = false;
        GameCore::JumpTo(key, {2, 0}, [&] { landed = true; });
        // Five frames in, the key is still in the air when the character falls.
        game.Step(5);
        c.fell(player);
        game.Step(60);
        EXPECT_EQ(key.position(), (eng::Vec3{2, 0, 0})) << "it comes down";
        EXPECT_FALSE(landed) << "but sets nothing off for a character that is down";
        // Reviving releases the held landing and also puts the character back on its feet for the
        // next case.
        player.Revive();
        game.Step(2);
        EXPECT_TRUE(landed);
    }
}

TEST(Retention, CountsDistinctDaysFromTheFirstStart) {
    TempFolder folder;
    eng::KeyValueStore store(folder.File("settings.json"));
    store.Load();
    auto r = TimeManager::CheckRetention(store, 1000);
    EXPECT_EQ(store.GetString("first_day_played"), "1000");
    EXPECT_EQ(store.GetString("last_day_played"), "1000");
    EXPECT_EQ(r.dayPlayed, 1);
    EXPECT_EQ(r.retention, 0);
    r = TimeManager::CheckRetention(store, 1000);
    EXPECT_EQ(r.dayPlayed, 1) << "a second start on the same day changes nothing";
    // A second store reads the same file. The test calls no save of its own, so the day must
    // already have been written by CheckRetention.
    eng::KeyValueStore reopened(folder.File("settings.json"));
    reopened.Load();
    r = TimeManager::CheckRetention(reopened, 1003);
    // Retention is the distance from the first day, 1003 - 1000 = 3, while dayPlayed counts only
    // the two days with a start.
    EXPECT_EQ(r.retention, 3);
    EXPECT_EQ(r.dayPlayed, 2);
    EXPECT_GT(TimeManager::TodayDayNumber(), 1300) << "it is past the end of 2026";
}
