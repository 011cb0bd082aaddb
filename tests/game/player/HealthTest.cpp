/*
 * Exercises the character's health, death, healing, breath and revival in a running game. A
 * listener collects each health change as a pair of amount and current value, and the cases
 * compare those reports with the health actually kept, which can differ. Death is checked through
 * the state name and the killer stored by the death screen.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/audio/AudioDevice.h"
#include "game/monsters/Monster.h"
#include "game/player/Player.h"
#include "game/player/StateMachine.h"
#include "game/ui/PepsiUI.h"
#include "game/world/Room.h"
#include "support/TestGame.h"

namespace {

class Health : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Start());
        player = game.gamePlay().player.get();
        game.gamePlay().LetsGo();
        game.Step();
        // Added after the run has begun and stepped once, so reports from the start-up itself do
        // not land in the list.
        player->onHealthChanged.Add([this](float amount, float current) { reports.push_back({amount, current}); });
    }
    int Starts(const std::string& clip) const { return eng::AudioDevice::Current().StartCount(clip); }
    TestGame game{GAME_CONTENT_DIR};
    Player* player = nullptr;
    std::vector<std::pair<float, float>> reports;
};

}  // namespace

TEST_F(Health, AHitBeyondWhatIsLeftReportsTheRawValueThenKills) {
    player->GetHit(80, 1, EMonster::RoomMonster_Rush);
    EXPECT_EQ(player->stateName(), std::string("getHit"));
    player->GetHit(30, 1, EMonster::RoomMonster_Figure);
    ASSERT_EQ(reports.size(), 2u);
    // 100 - 80 leaves 20, and 20 - 30 gives the reported -10, while the stored health stops at 0.
    EXPECT_EQ(reports[1], (std::pair<float, float>{-30, -10})) << "the display hears the unclamped value";
    EXPECT_EQ(player->currentHealth(), 0);
    EXPECT_TRUE(player->dead());
    EXPECT_EQ(player->stateName(), std::string("none"));
    EXPECT_EQ(game.gamePlay().pepsiUI->killer, EMonster::RoomMonster_Figure);
}

TEST_F(Health, ASecondDeathChangesNothing) {
    player->Ded(EMonster::RoomMonster_Seek);
    const int flesh = Starts("sounds/player_flesh");
    player->Ded(EMonster::RoomMonster_Rush);
    // The flesh sound stands for the whole death sequence: an unchanged count shows the second
    // call went nowhere.
    EXPECT_EQ(Starts("sounds/player_flesh"), flesh);
    EXPECT_EQ(game.gamePlay().pepsiUI->killer, EMonster::RoomMonster_Seek) << "the first killer stays";
}

TEST_F(Health, NoHitLandsInADoorwayOrOnTheFloor) {
    // Not yet having entered a room is what shields the character here; the second half turns this
    // off again to test lying on the floor alone.
    player->entered = false;
    player->GetHit(50, 1, EMonster::RoomMonster_Rush);
    EXPECT_EQ(player->currentHealth(), 100);
    player->entered = true;
    player->Fall2Pepsi(1);
    player->GetHit(50, 1, EMonster::RoomMonster_Rush);
    EXPECT_EQ(player->currentHealth(), 100);
    // A refused hit must not notify the display either, not even with an amount of 0.
    EXPECT_TRUE(reports.empty());
}

TEST_F(Health, HealingReportsWhatWasAskedAndStopsAtFull) {
    player->GetHit(5, 1, EMonster::RoomMonster_Rush);
    player->Heal(100);
    // 5 is missing, yet the amount reported is the 100 asked for; the current value is clamped to
    // the maximum, unlike the raw value of a deadly hit.
    EXPECT_EQ(reports.back(), (std::pair<float, float>{100, 100}));
    EXPECT_TRUE(player->isFullHealth());
}

TEST_F(Health, MonstersInAnotherRoomCannotAttack) {
    eng::GameObject& object = game.runtime().CreateObject("Monster");
    Monster& monster = object.AddComponent<Monster>();
    EXPECT_FALSE(player->CanAttackBy(monster)) << "in no room";
    // Joining the character's current room is the only change between the two checks, so the room
    // alone decides.
    monster.SetRoom(game.gamePlay().currentRoom.get());
    EXPECT_TRUE(player->CanAttackBy(monster));
    player->Hide(true);
    EXPECT_FALSE(player->CanAttackBy(monster)) << "hidden";
}

TEST_F(Health, TheHeartbeatSlowsAndASecondCallRestartsItWithoutASecondSequence) {
    const int before = Starts("sounds/heartbeat");
    player->Suffocated();
    EXPECT_EQ(player->lungHealth, 0);
    game.Step(60);
    const int afterASecond = Starts("sounds/heartbeat") - before;
    EXPECT_GE(afterASecond, 2);
    EXPECT_LE(afterASecond, 4);
    // Called while the first sequence is still running, which is the situation where a second one
    // could overlap it.
    player->HeartBeating(0.35f);
    EXPECT_FLOAT_EQ(player->volume, 1);
    // Twenty seconds let the slowing beat run out completely, so the total below covers the whole
    // sequence.
    game.Step(60 * 20);
    EXPECT_EQ(player->offset, 0) << "it ran out";
    const int beats = Starts("sounds/heartbeat") - before;
    EXPECT_LT(beats, 2 * 30) << "one sequence, not two";
    EXPECT_TRUE(player->LungHealthy()) << "breath comes back at one per second";
}

TEST_F(Health, ARevivedCharacterCanHearItsHeartAgainAndStandsAtTheNearerDoor) {
    player->Suffocated();
    game.Step(5);
    player->SetPos({6, -4});
    // Set directly, without the walk through the door, so that death finds the character in a
    // doorway on the right side of the room.
    player->goingThroughDoor = true;
    player->Ded(EMonster::RoomMonster_Rush);
    player->Revive();
    EXPECT_FALSE(player->dead());
    EXPECT_TRUE(player->isFullHealth());
    EXPECT_EQ(player->stateName(), std::string("idle"));
    EXPECT_FALSE(player->inputFrozen()) << "input is live at once";
    const eng::Vec2 front = game.gamePlay().currentRoom->rightDoorFrontAnchor()->position().xy();
    EXPECT_NEAR(player->pos.x, front.x, 1e-4) << "died in the right doorway: stands before the right door";
    const int before = Starts("sounds/heartbeat");
    // Dying cut the earlier heartbeat short; if its running mark were left behind, this call would
    // find it busy and stay silent.
    player->HeartBeating(0.35f);
    game.Step(30);
    EXPECT_GT(Starts("sounds/heartbeat"), before) << "the stopped heartbeat can start again";
}

// A new run and a revive stand the character up alike: whatever it went
// through, it is back in idle, upright, facing right, at full health.
TEST_F(Health, ANewRunAndAReviveStandTheCharacterUpAlike) {
    struct Case {
        const char* what;
        std::function<void(Player&)> standUp;
    };
    const Case cases[] = {
        {"new run", [](Player& p) { p.WakeUp(p.currentRoom.get()); }},
        {"revive", [](Player& p) { p.Revive(); }},
    };
    // Both ways run on the same character without a new SetUp, so the second starts from what the
    // first left and is then spoiled again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // From here to the death, each line spoils something the checks below expect to be reset:
        // facing, hiding, scanning, speed factor, doorway and fall. Dying comes last, so that
        // standing up starts from a dead character.
        player->Move({-1, 0});
        player->hidden = true;
        player->scanning = false;
        player->movementRatio = 0.9f;
        player->GoingThroughDoor(true);
        player->Fall2Pepsi(-1);
        player->Ded(EMonster::RoomMonster_Rush);
        c.standUp(*player);
        game.Step();
        EXPECT_EQ(player->stateName(), std::string("idle"));
        EXPECT_FALSE(player->dead());
        EXPECT_FALSE(player->pepsi);
        EXPECT_FALSE(player->hidden);
        EXPECT_TRUE(player->scanning);
        EXPECT_FALSE(player->goingThroughDoor);
        EXPECT_EQ(player->axisDir, (eng::Vec2Int{1, 0}));
        EXPECT_FLOAT_EQ(player->movementRatio, 1);
        EXPECT_EQ(player->currentHealth(), player->maxHealth);
        // The amount is 0 because nothing was healed or lost; the report exists to refresh the
        // display with the full value.
        EXPECT_EQ(reports.back(), (std::pair<float, float>{0, player->maxHealth})) << "the display hears it";
        EXPECT_TRUE(player->entered);
    }
}
