/*
 * Follows a Screech from its unseen wait, through the chase behind the character, to a face-off or
 * a strike. The fixture has the character face right, so behind means a smaller x until a test
 * turns it. Tests often force a state and then overwrite that state's timer or counter, because
 * entering the chase places the Screech and may draw a new count. Turning only changes the facing;
 * the state machine reacts to it in the next step.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioDevice.h"
#include "engine/physics/BoxCollider.h"
#include "engine/time/Time.h"
#include "game/monsters/MonsterInRoom.h"
#include "game/monsters/MonsterStateMachine.h"
#include "game/monsters/screech/AttackState_Screech.h"
#include "game/monsters/screech/ChaseState_Screech.h"
#include "game/monsters/screech/HidingState_Screech.h"
#include "game/monsters/screech/Screech.h"
#include "game/player/Player.h"
#include "game/world/GamePlay.h"
#include "game/world/Room.h"
#include "support/TestGame.h"

namespace {

// The shipped run, the character standing in room 0 facing right, a Screech made there.
class ScreechStalk : public MonsterInRoom<Screech> {
protected:
    ScreechStalk() : MonsterInRoom(EMonster::RoomMonster_Creech, 4) {}
    void SetUp() override {
        MonsterInRoom::SetUp();
        player->axisDir.x = 1;
    }
    MonsterStateMachine& machine() { return *screech->stateMachine; }
    std::string state() { return machine().currentStateName(); }
    ChaseState_Screech& chase() { return *static_cast<ChaseState_Screech*>(machine().chaseState()); }
    AttackState_Screech& attack() { return *static_cast<AttackState_Screech*>(machine().attackState()); }
    HidingState_Screech& hiding() { return *static_cast<HidingState_Screech*>(machine().hidingState()); }
    // Steps until the state changes or `frames` pass; the frames it took.
    int StepUntilLeft(const std::string& from, int frames) {
        // Steps before it looks, so 1 means the very next frame left the state and -1 means it
        // never did within the limit.
        for (int i = 1; i <= frames; ++i) {
            game.Step();
            if (state() != from) return i;
        }
        return -1;
    }
    void Turn() { player->axisDir.x = -player->axisDir.x; }

    Screech*& screech = monster;
};

}  // namespace

TEST_F(ScreechStalk, WaitsUnseenFourToFiveSecondsThenFollowsRightBehind) {
    EXPECT_EQ(state(), "HidingState_Screech");
    EXPECT_FALSE(screech->gfx()->activeSelf());
    const int frames = StepUntilLeft("HidingState_Screech", 400);
    // The wait is drawn between 4 and 5 s, which is 240 to 300 frames, with two frames of slack at
    // either end. The limit of 400 lies well above that, so a -1 here would be a real failure.
    EXPECT_GE(frames, 4 * 60 - 2);
    EXPECT_LE(frames, 5 * 60 + 2);
    EXPECT_EQ(state(), "ChaseState_Screech");
    EXPECT_FALSE(screech->gfx()->activeSelf()) << "unseen while it follows";
    const float reach = screech->data().attackDist;
    // The character faces right, so right behind it is its x minus the reach.
    EXPECT_NEAR(screech->position().x, player->pos.x - reach, 1e-4f);
    EXPECT_EQ(screech->lookDirX(), 1) << "faces the way the character faces";
}

TEST_F(ScreechStalk, ABackToTheWallIsNeverFollowed) {
    const eng::Vec2 p = player->pos;
    eng::GameObject& wall = game.runtime().CreateObject("Wall");
    wall.layer = 3;  // Obstacle
    // To the left of a character facing right, so the wall stands at its back.
    wall.transform().SetPosition({p.x - 0.9f, p.y, 0});
    wall.AddComponent<eng::BoxCollider>().size = {0.3f, 3};
    game.Step();
    // 480 frames are well over the longest wait of about 300, so -1 cannot be just a long draw.
    EXPECT_EQ(StepUntilLeft("HidingState_Screech", 8 * 60), -1) << "hiding never counts down to a chase";
    machine().ChangeState(machine().chaseState());
    // Read without a step in between: the fall back to hiding happens within the ChangeState call
    // itself.
    EXPECT_EQ(state(), "HidingState_Screech") << "the chase falls back on entry";
    game.runtime().Destroy(&wall);
    game.Step();
    const int frames = StepUntilLeft("HidingState_Screech", 400);
    // It had already hidden for 8 s, yet at least 238 more frames are needed, so time spent
    // against the wall does not count.
    EXPECT_GE(frames, 4 * 60 - 2) << "the wait is counted from when the space opened";
}

// With three face-offs: two show it for 0.3 s, the third sends it into
// hiding, and the next chase draws a new count.
TEST_F(ScreechStalk, FaceOffsCountDownToARetreat) {
    machine().ChangeState(machine().chaseState());
    // Set after the chase is entered, since entering with no count left draws one. From 3, the
    // turns leave 2, 1 and 0, and 0 is the one that sends it into hiding.
    chase().chaseTime = 3;
    const char* expected[] = {"IdleState_Screech", "IdleState_Screech", "HidingState_Screech"};
    for (const char* next : expected) {
        ASSERT_EQ(state(), "ChaseState_Screech");
        // The Screech is right behind, so one turn puts the character face to face with it.
        Turn();
        game.Step();
        EXPECT_EQ(state(), next);
        if (state() == "IdleState_Screech") {
            EXPECT_TRUE(screech->gfx()->activeSelf()) << "shows itself when faced";
            // 0.3 s at 60 frames a second is 18 frames.
            EXPECT_EQ(StepUntilLeft("IdleState_Screech", 30), 18);
            EXPECT_EQ(state(), "ChaseState_Screech") << "vanishes behind the character again";
            EXPECT_NEAR(screech->position().x, player->pos.x - player->axisDir.x * screech->data().attackDist, 1e-4f);
        }
    }
    EXPECT_EQ(chase().chaseTime, 0);
    machine().ChangeState(machine().chaseState());
    // The count had reached 0, so entering the chase again draws a new one from 2 to 4.
    EXPECT_GE(chase().chaseTime, 2);
    EXPECT_LE(chase().chaseTime, 4);
}

// The reach is compared right after placing at exactly that distance: far
// from the origin the measure is a few ulps over, and must still reach.
TEST_F(ScreechStalk, WindsUpAtExactlyItsReachFarFromTheOrigin) {
    // Floats grow coarser away from zero: neighbouring values are about 0.0000005 apart near 4.5
    // but about 0.00003 near 511, so the measured distance can come out slightly above the one
    // used for placing.
    for (float x : {-4.5f, -126.527f, -511.697f}) {
        player->pos = {x, -4.37f};
        machine().ChangeState(machine().chaseState());
        ASSERT_EQ(state(), "ChaseState_Screech") << x;
        chase().chaseDuration = 0;
        // Called directly and not through a game step, so nothing moves between the placing and
        // the comparison.
        chase().Update();
        EXPECT_EQ(state(), "AttackState_Screech") << x;
        // Leaves the chase so that the next round enters it afresh and is placed at its own x.
        machine().ChangeState(machine().hidingState());
    }
}

TEST_F(ScreechStalk, TheWindUpEndsInOneHitUnlessCaughtOrOutOfReach) {
    struct Case {
        const char* what;
        int turnAtFrame;  // -1: never
        bool runsOutAsItTurns;
        bool hideAtEnd;
        bool hurt;
    } cases[] = {
        {"not turning", -1, false, false, true},
        {"turning mid wind-up", 60, false, false, false},
        {"turning in the frame the wind-up runs out", 60, true, false, false},
        {"hidden before the strike lands", -1, false, true, false},
    };
    for (const Case& c : cases) {
        SetUp();
        const int windUps = eng::AudioDevice::Current().StartCount("sounds/screech_attack");
        machine().ChangeState(machine().chaseState());
        // Ends the following time at once, so a single step brings the wind-up.
        chase().chaseDuration = 0;
        game.Step();
        ASSERT_EQ(state(), "AttackState_Screech") << c.what;
        EXPECT_EQ(eng::AudioDevice::Current().StartCount("sounds/screech_attack"), windUps + 1) << c.what;
        int frame = 0;
        for (; frame < 300 && state() == "AttackState_Screech"; ++frame) {
            if (frame == c.turnAtFrame) {
                Turn();
                // Leaves exactly one frame of wind-up, so the turn and the end of the countdown
                // fall in the same step. Being caught must win.
                if (c.runsOutAsItTurns) attack().prepareAttack = eng::Time::Current().deltaTime();
            }
            // The countdown is over but the blow has not landed yet; hiding in that gap must still
            // avoid it.
            if (c.hideAtEnd && attack().prepareAttack <= 0) player->hidden = true;
            game.Step();
        }
        EXPECT_LT(frame, 300) << c.what << ": the attack state always ends";
        EXPECT_EQ(state(), "HidingState_Screech") << c.what;
        EXPECT_EQ(player->currentHealth() < player->maxHealth, c.hurt) << c.what;
        if (c.hurt) {
            // 2 s are 120 frames and the 0.1 s after them 6 more, so a blow before frame 126 would
            // come too soon.
            EXPECT_GE(frame, 120 + 6) << "2 s wind-up, then 0.1 s";
            EXPECT_EQ(player->killedBy, EMonster::RoomMonster_Creech);
        }
        player->hidden = false;
    }
}
