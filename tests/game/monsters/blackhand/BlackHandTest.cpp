/*
 * Checks the patrol and the grab of the BlackHand monster. The fixture places one hand near the
 * character in a running game, and the tests either steer its patrol state directly or report a
 * contact, then step the game to see what follows. The grab starts at the contact but the death
 * comes later, so results are read from the number of frames until the character dies. Further
 * hands are made uninitialised, which lets a test change their patrol ends before Init reads them.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioDevice.h"
#include "engine/time/Time.h"
#include "game/monsters/MonsterStateMachine.h"
#include "game/monsters/blackhand/BlackHand.h"
#include "game/monsters/blackhand/IdleState_BlackHand.h"
#include "game/player/Player.h"
#include "game/world/GamePlay.h"
#include "game/world/Room.h"
#include "support/RunUnderWay.h"

namespace {

// The shipped run, the character standing in room 0, a hand placed there.
class HandSweep : public RunUnderWay {
protected:
    HandSweep() : RunUnderWay(GAME_CONTENT_DIR, 6) {}
    void SetUp() override {
        RunUnderWay::SetUp();
        // A fatal assertion in the base's SetUp leaves only that function, so without this check
        // the lines below would run on a game that was not set up.
        if (HasFatalFailure()) return;
        game.Step();
        hand = &Make();
        hand->Init(room);
        game.Step(2);
    }
    // Leaves Init to the caller, who may first set fromY and toY. The hand stands three units to
    // the right of the character, clear of it until a test brings them together.
    BlackHand& Make() {
        const eng::GameObject& prefab = game.runtime().assets().Prefab("prefabs/monsters/blackhand");
        BlackHand* made = game.runtime().Instantiate(prefab).GetComponent<BlackHand>();
        made->transform().SetPosition({player->pos.x + 3, -4, 0});
        return *made;
    }
    IdleState_BlackHand& patrol() { return *static_cast<IdleState_BlackHand*>(hand->stateMachine->idleState()); }
    // Frames until the skeleton's "hit" of the grab, at most `frames`.
    int StepUntilDead(int frames) {
        // Counts from 1, with the check after the step; -1 means the character lived through the
        // whole limit.
        for (int i = 1; i <= frames; ++i) {
            game.Step();
            if (player->dead()) return i;
        }
        return -1;
    }

    BlackHand* hand = nullptr;
};

}  // namespace

TEST_F(HandSweep, PatrolsItsLineAndTurnsWithinReachOfAnEnd) {
    EXPECT_STREQ(hand->stateName(), "IdleState_BlackHand");
    IdleState_BlackHand& state = patrol();
    EXPECT_FLOAT_EQ(state.from.y, hand->fromY);
    EXPECT_FLOAT_EQ(state.to.y, hand->toY);
    // Sends the hand toward its lower end from half a unit away, so the turn falls well within the
    // 120 frames and the start of the patrol does not matter.
    state.dir = -1;
    state.targetPos = state.from;
    state.currentPos = {state.from.x, state.from.y + 0.5f};
    float lowest = state.currentPos.y;
    for (int i = 0; i < 120 && state.dir < 0; ++i) {
        game.Step();
        lowest = std::min(lowest, state.currentPos.y);
        EXPECT_NEAR(hand->position().x, state.from.x, 1e-4f) << "never leaves its line";
    }
    ASSERT_EQ(state.dir, 1);
    // The lowest point reached shows how near the end it came before turning: it must have been
    // within the turning reach, not merely on its way.
    EXPECT_LE(lowest - state.from.y, IdleState_BlackHand::kTurnReach + 1e-4f);
    EXPECT_FLOAT_EQ(state.targetPos.y, state.to.y);
    // Slower at the back: a frame's step shrinks with the room's depth ratio.
    const float frontStep = hand->data().moveSpeed * room->GetSpaceRatio(state.from.y);
    const float backStep = hand->data().moveSpeed * room->GetSpaceRatio(state.to.y);
    EXPECT_LT(backStep, frontStep);
}

TEST_F(HandSweep, InATrapRoomTheEndsAreOffsetByTheRoomOnce) {
    Room* trap = nullptr;
    for (const auto& r : g->instantiatedTrapRooms)
        if (r) trap = r.get();
    ASSERT_NE(trap, nullptr);
    const float roomY = trap->transform().position().y;
    // At height zero an offset could not be told from no offset, and the checks below would prove
    // nothing.
    ASSERT_NE(roomY, 0);
    BlackHand& other = Make();
    other.fromY = -4;
    other.toY = -2;
    other.Init(trap);
    // With the room at height 20, say, -4 becomes 16; adding the offset again on the second Init
    // would give 36.
    EXPECT_FLOAT_EQ(other.fromY, roomY - 4);
    EXPECT_FLOAT_EQ(other.toY, roomY - 2);
    other.Init(trap);  // the room laid out again
    EXPECT_FLOAT_EQ(other.fromY, roomY - 4);
}

// The grab starts only while the character is attackable; once started,
// hiding does not save it. The kill comes at the "hit" of the attack.
TEST_F(HandSweep, GrabsOnlyAnAttackableCharacterAndKillsAtTheHit) {
    struct Case {
        const char* what;
        bool hiddenAtContact;
        bool hidesAfterGrab;
        bool dies;
    } cases[] = {
        {"in the open", false, false, true},
        {"hidden at the contact", true, false, false},
        {"hides once the grab began", false, true, true},
    };
    const eng::SkeletonEvent* hit = hand->stateMachine->FindEvtDt("hit");
    ASSERT_NE(hit, nullptr);
    for (const Case& c : cases) {
        SetUp();
        const int grabs = eng::AudioDevice::Current().StartCount("sounds/hand_scrape");
        player->hidden = c.hiddenAtContact;
        // The contact is reported directly, so whether the grab starts depends on the hidden flag
        // and not on where the two stand.
        hand->OnTriggerEnter(*player->gameObject().GetComponent<eng::Collider>());
        EXPECT_EQ(hand->grabbing(), !c.hiddenAtContact) << c.what;
        EXPECT_EQ(eng::AudioDevice::Current().StartCount("sounds/hand_scrape"), grabs + (c.hiddenAtContact ? 0 : 1))
            << c.what;
        if (c.hidesAfterGrab) player->hidden = true;
        const int frames = StepUntilDead(120);
        // A positive count means the death came within two seconds; -1 means the character was
        // spared.
        EXPECT_EQ(frames > 0, c.dies) << c.what;
        if (c.dies) {
            EXPECT_NEAR(frames / 60.0f, hit->time, 2.0f / 60) << c.what << ": at the hit, not the contact";
            EXPECT_EQ(player->killedBy, EMonster::BlackHand) << c.what;
            EXPECT_EQ(player->deaths, 1) << c.what;
        }
        EXPECT_STREQ(hand->stateName(), "IdleState_BlackHand") << c.what << ": the patrol goes on";
        player->hidden = false;
    }
}

TEST_F(HandSweep, ASecondKillInTheSameFrameCountsOneDeath) {
    BlackHand& other = Make();
    other.Init(room);
    game.Step(2);
    // Both contacts are reported with no step between them, so the two grabs run side by side and
    // reach their hits together.
    hand->OnTriggerEnter(*player->gameObject().GetComponent<eng::Collider>());
    other.OnTriggerEnter(*player->gameObject().GetComponent<eng::Collider>());
    StepUntilDead(120);
    game.Step(10);
    EXPECT_EQ(player->deaths, 1);
    EXPECT_EQ(player->killedBy, EMonster::BlackHand);
}

TEST_F(HandSweep, WithoutAPatrolLineItIsNamedAndStaysStill) {
    BlackHand& flat = Make();
    // Equal ends leave a line of no length. The content check must name the field, and Init must
    // still cope with it.
    flat.fromY = -3;
    flat.toY = -3;
    EXPECT_NE(flat.MissingContent().find("toY"), std::string::npos);
    flat.Init(room);
    const eng::Vec2 at = flat.position();
    game.Step(30);
    EXPECT_NEAR(flat.position().y, at.y, 1e-5f);
}

TEST_F(HandSweep, WalkingIntoItsReachSetsOffTheGrab) {
    IdleState_BlackHand& state = patrol();
    // With its target where it already is, the patrol has no distance to cover, so only the
    // character's move can bring the two together.
    state.targetPos = state.currentPos = hand->position();  // holds still
    player->SetPos(hand->position() + eng::Vec2{-3, 0});
    game.Step(2);
    EXPECT_FALSE(hand->grabbing());
    // No contact is reported by hand here: stepping the game must find the overlap and set off the
    // grab by itself.
    player->SetPos(hand->position());
    game.Step(2);
    EXPECT_TRUE(hand->grabbing());
    EXPECT_GT(StepUntilDead(120), 0);
}
