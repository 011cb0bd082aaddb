/*
 * Follows a yoga master through its cycle: it drops from above, idles, chases or attacks, and
 * rises out of sight when the character hides. Height is tracked by the picture's y, which is 0 on
 * the floor, apart from the monster's own position on the floor plane. Most cases first let it
 * land through Landed() and then force a state or toggle the character's hidden flag, because a
 * state entered in mid-drop would start from a different height.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/monsters/MonsterInRoom.h"
#include "game/monsters/MonsterStateMachine.h"
#include "game/monsters/yogi/AppearState_Yogi.h"
#include "game/monsters/yogi/AttackState_Yogi.h"
#include "game/monsters/yogi/HideState_Yogi.h"
#include "game/monsters/yogi/YogaMaster.h"
#include "game/player/Player.h"
#include "game/player/StateMachine.h"
#include "game/world/Room.h"

namespace {

// The shipped run, the character standing in room 0, a yoga master dropping there.
class YogaDrop : public MonsterInRoom<YogaMaster> {
protected:
    YogaDrop() : MonsterInRoom(EMonster::RoomMonster_Yogi, 7) {}
    MonsterStateMachine& machine() { return *yogi->stateMachine; }
    std::string state() { return machine().currentStateName(); }
    float pictureY() { return yogi->PicturePos().y; }
    // Returns the limit when the state never ends, so callers check the state or the count
    // afterwards.
    int StepWhile(const char* name, int limit) {
        int frames = 0;
        while (state() == name && frames < limit) {
            game.Step();
            ++frames;
        }
        return frames;
    }
    // Down on the floor and standing.
    void Landed() {
        // 120 frames are about twice the length of the fall, so a drop that works has finished
        // well before the limit.
        StepWhile("AppearState_Yogi", 120);
        ASSERT_EQ(state(), "IdleState_Yogi");
    }

    YogaMaster*& yogi = monster;
};

}  // namespace

TEST_F(YogaDrop, FallsFromTwelveUpInAboutASecondAndScaresInTheLandingFrame) {
    // Passing through idle makes the next line a real entry into the appear state, which puts the
    // picture back at the top whatever the drop had already done.
    machine().ChangeState(machine().idleState());
    machine().ChangeState(machine().appearState());
    EXPECT_FLOAT_EQ(pictureY(), 12);
    const eng::Vec2 roomAt = room->transform().position().xy();
    // The landing spot is picked within a box relative to the room, x from -1 to 6 and y from -5
    // to -2.8; the 1e-4 only absorbs float rounding.
    EXPECT_GE(yogi->position().x, roomAt.x - 1 - 1e-4f);
    EXPECT_LE(yogi->position().x, roomAt.x + 6 + 1e-4f);
    EXPECT_GE(yogi->position().y, roomAt.y - 5 - 1e-4f);
    EXPECT_LE(yogi->position().y, roomAt.y - 2.8f + 1e-4f);
    int frames = 0;
    while (pictureY() > 0 && frames < 120) {
        // Checked before each step, so it covers every frame in which the picture is still above
        // the floor and none after landing.
        EXPECT_NE(player->stateMachine->currentState(), player->stateMachine->scaredState()) << "frame " << frames;
        game.Step();
        ++frames;
    }
    // From 12 = 24 * t * t / 2 follows t = 1 s, hence 60 frames; two either way allow for stepwise
    // integration.
    EXPECT_NEAR(frames, 60, 2) << "12 units under a pull of 24";
    EXPECT_FLOAT_EQ(pictureY(), 0);
    EXPECT_EQ(player->stateMachine->currentState(), player->stateMachine->scaredState()) << "in the landing frame";
    EXPECT_EQ(state(), "IdleState_Yogi");
}

TEST_F(YogaDrop, RisesWhenTheCharacterHidesAndDropsAtANewSpotWhenItComesOut) {
    Landed();
    StepWhile("IdleState_Yogi", 120);
    ASSERT_EQ(state(), "ChaseState_Yogi");
    player->hidden = true;
    game.Step();
    EXPECT_EQ(state(), "IdleState_Yogi") << "lost it";
    const int idle = StepWhile("IdleState_Yogi", 200);
    EXPECT_GE(idle, 60 - 1) << "1 to 1.5 s";
    EXPECT_LE(idle, 90 + 1);
    ASSERT_EQ(state(), "HideState_Yogi");
    game.Step(120);
    EXPECT_GE(pictureY(), 12) << "out of sight";
    EXPECT_LT(pictureY(), 13) << "it stops adding height once past 12";
    const float risen = pictureY();
    game.Step(30);
    // Exact equality over half a second shows that it hangs still, without drifting or bobbing.
    EXPECT_FLOAT_EQ(pictureY(), risen);
    EXPECT_EQ(state(), "HideState_Yogi") << "waits up there while the character hides";
    const eng::Vec2 before = yogi->position();
    player->hidden = false;
    game.Step();
    EXPECT_EQ(state(), "AppearState_Yogi");
    EXPECT_NE(yogi->position().x, before.x) << "a new spot";
    // One frame of falling costs far less than a unit, so a value above 11 means the drop
    // restarted from the top.
    EXPECT_GT(pictureY(), 11) << "from up high again";
}

TEST_F(YogaDrop, AWakeUpWhileRisenDropsAgainInsteadOfStandingInMidAir) {
    player->hidden = true;  // keeps it up there
    machine().ChangeState(machine().hidingState());
    game.Step(120);
    ASSERT_GE(pictureY(), 12);
    yogi->WakeUp();
    EXPECT_EQ(state(), "AppearState_Yogi");
    // Ten frames are 1/6 s, a fall of about 24 / 36 / 2 = 0.33 units, so the second WakeUp finds
    // it still high in the air.
    game.Step(10);
    yogi->WakeUp();
    EXPECT_EQ(state(), "AppearState_Yogi") << "mid-drop the fall goes on";
    EXPECT_GT(pictureY(), 0);
    player->hidden = false;
    Landed();
    yogi->WakeUp();
    EXPECT_EQ(state(), "IdleState_Yogi");
}

TEST_F(YogaDrop, TheFirstHitKnocksDownThreeStrikeAndTheFifthKills) {
    Landed();
    yogi->SetPos(player->pos + eng::Vec2{-2.5f, 0});
    machine().ChangeState(machine().attackState());
    auto& attack = *static_cast<AttackState_Yogi*>(machine().attackState());
    bool knockedDown = false;
    for (int i = 0; i < 60 * 5 && !player->dead(); ++i) {
        game.Step();
        // Latched, because the flag need not still be set when the loop ends; only the span after
        // the first hit and before the second counts.
        if (attack.hitId == 1) knockedDown = knockedDown || player->pepsi;
        if (attack.hitId <= 4) EXPECT_FALSE(player->dead()) << "after hit " << attack.hitId;
    }
    EXPECT_TRUE(knockedDown);
    EXPECT_TRUE(player->dead());
    // The hit counter keeps its value after the kill, which shows that it took exactly the fifth
    // hit.
    EXPECT_EQ(attack.hitId, 5);
    EXPECT_EQ(player->killedBy, EMonster::RoomMonster_Yogi);
}

TEST_F(YogaDrop, ACharacterThatHidesBeforeTheFirstHitSendsItBackToIdle) {
    Landed();
    yogi->SetPos(player->pos + eng::Vec2{-2.5f, 0});
    machine().ChangeState(machine().attackState());
    // One frame of attack passes before the character hides, so the attack is under way but has
    // not yet struck.
    game.Step();
    player->hidden = true;
    StepWhile("AttackState_Yogi", 120);
    EXPECT_EQ(state(), "IdleState_Yogi");
    EXPECT_FALSE(player->pepsi);
    EXPECT_FALSE(player->dead());
}
