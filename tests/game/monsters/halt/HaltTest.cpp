/*
 * Runs a Halt frame by frame in a real game and checks where it appears, when it vanishes, how
 * often it hurts and which rooms it refuses. The fixture writes the character's position and
 * facing directly, sends the state machine into hiding and reads the resulting states by name.
 * Time passes only through game.Step, at 60 frames a second, so durations are frame counts. Sounds
 * are compared with a count taken earlier in the same test, because the device goes on counting
 * from the set-up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "game/monsters/MonsterInRoom.h"
#include "game/monsters/MonsterStateMachine.h"
#include "game/monsters/halt/ChaseState_Halt.h"
#include "game/monsters/halt/Halt.h"
#include "game/player/Player.h"
#include "game/world/GamePlay.h"
#include "game/world/Room.h"
#include "game/world/RoomGroup.h"
#include "game/world/RoomMonsterTrigger.h"
#include "game/world/Tuning.h"
#include "support/TestGame.h"

namespace {

// The shipped run, the character standing in room 0, a Halt made there.
class HaltGlide : public MonsterInRoom<Halt> {
protected:
    HaltGlide() : MonsterInRoom(EMonster::RoomMonster_Halt, 5) {}
    MonsterStateMachine& machine() { return *halt->stateMachine; }
    // Returned as std::string so that == in the tests compares the text and not two pointers.
    std::string state() { return machine().currentStateName(); }
    // The character at x facing `facing`; the Halt teleports in front of it.
    void StandAt(float x, int32_t facing) {
        // Position and facing are written before hiding is entered, so the placing works from the
        // new values. The single step is enough for the Halt to leave hiding: the tests expect
        // AppearState_Halt straight afterwards.
        player->pos = {x, -4.4f};
        player->axisDir.x = facing;
        machine().ChangeState(machine().hidingState());
        game.Step();
    }
    // Steps until the state is `wanted` or `frames` pass; the frames it took.
    int StepUntil(const std::string& wanted, int frames, float walkX = 0) {
        // Steps before it looks, so a state that already holds gives 1 and not 0, and running out
        // of frames gives -1; callers therefore test for > 0. walkX is in units a second: -4 moves
        // the character 4/60, about 0.067, to the left before each step.
        for (int i = 1; i <= frames; ++i) {
            player->pos.x += walkX / 60;
            game.Step();
            if (state() == wanted) return i;
        }
        return -1;
    }
    // Works back from lost health to a number of hits. The 0.5 rounds to the nearest whole, so
    // 2.999 from float error still counts as 3. It holds only if the character began at full
    // health and nothing else hurt it.
    int Hits() const { return int((player->maxHealth - player->currentHealth()) / halt->data().damage + 0.5f); }

    // A reference to the base's pointer, not a copy of it, so it follows when a repeated SetUp
    // makes a new Halt.
    Halt*& halt = monster;
};

// A copy of the shipped Halt room with its trigger at `triggerX`, kept
// out of play.
Room& ShortRoom(TestGame& game, float triggerX, float tiltValue) {
    const eng::GameObject& prefab = game.runtime().assets().Prefab("prefabs/rooms/hall_halt_a");
    eng::GameObject& copy = game.runtime().Instantiate(prefab);
    copy.SetActive(false);
    copy.transform().SetPosition({0, 0, 0});
    Room& room = *copy.GetComponent<Room>();
    room.tiltValue = tiltValue;
    std::vector<RoomMonsterTrigger*> triggers;
    copy.GetComponentsInChildren(triggers, true);
    // Only the local x changes; the trigger keeps its other coordinates and stays relative to its
    // parent in the room.
    for (RoomMonsterTrigger* trigger : triggers)
        trigger->transform().localPosition.x = triggerX;
    return room;
}

}  // namespace

TEST_F(HaltGlide, MaterialisesSixAheadAtTheSameDepthAndGlidesAtTheCharacter) {
    StandAt(0, +1);
    EXPECT_EQ(state(), "AppearState_Halt");
    EXPECT_NEAR(halt->position().x, 6, 0.05f);
    EXPECT_NEAR(halt->position().y, -4.4f, 1e-4f);
    EXPECT_EQ(halt->lookDirX(), -1) << "it turns to the character";
    EXPECT_GT(StepUntil("ChaseState_Halt", 120), 0) << "the appearing ends in the chase";
    // Read once the chase has begun, so the half second that follows measures the glide alone. The
    // Halt is to the right, so coming closer means a smaller x.
    const float x = halt->position().x;
    game.Step(30);
    EXPECT_LT(halt->position().x, x) << "it comes towards the character";
    EXPECT_EQ(halt->lookDirX(), -1);
}

// The character turns its back and walks away faster than it glides: once
// more than 6 ahead it vanishes with its sound and stands 6 in front again.
TEST_F(HaltGlide, OutrunBackTurnedItReappearsSixInFront) {
    // Without a source here, the null check near the end would pass for the wrong reason.
    ASSERT_NE(halt->audioSource.get(), nullptr) << "the loop plays from the set-up";
    // Counted before StandAt, because that placing already plays the sound once; being outrun adds
    // the second.
    const int teleports = eng::AudioDevice::Current().StartCount("sounds/halt_tele");
    StandAt(0, +1);
    ASSERT_GT(StepUntil("ChaseState_Halt", 120), 0);
    // The Halt is to the right, so facing left turns the back on it, and walking left at 4 a
    // second opens the gap.
    player->axisDir.x = -1;
    EXPECT_GT(StepUntil("AppearState_Halt", 240, -4), 0);
    EXPECT_EQ(eng::AudioDevice::Current().StartCount("sounds/halt_tele"), teleports + 2)
        << "one for the placing in front, one for being outrun";
    EXPECT_NEAR(halt->position().x, player->pos.x - 6, 0.05f) << "6 to the left of the character";
    EXPECT_EQ(halt->lookDirX(), +1);
    EXPECT_EQ(halt->audioSource.get(), nullptr) << "the loop stays silent after a teleport";
    // Facing it, however far, never makes it vanish.
    for (int i = 0; i < 120; ++i) {
        // Puts the character 7 to the right while it still faces left, towards the Halt. That is
        // beyond the 6 that counts as outrun, and it is set again each frame so the glide cannot
        // close it.
        player->pos.x = halt->position().x + 7;
        game.Step();
        EXPECT_NE(state(), "HideState_Halt") << "frame " << i;
    }
    EXPECT_EQ(state(), "ChaseState_Halt");
}

// Standing on the character it stops moving but tests its area every
// 0.3 s: three hits in 0.7 s, not one a frame; none while out of reach.
TEST_F(HaltGlide, HitsAtMostEveryThreeTenthsInsideItsAreaAndNeverWhileOutOfReach) {
    // The hits expected after 42 frames and the state the Halt is then in. 42 frames are 0.7 s,
    // and tests at 0, 0.3 and 0.6 s make three hits.
    struct Case {
        const char* what;
        bool hidden;
        bool knockedOut;
        bool otherRoom;
        int hits;
        const char* state;
    } cases[] = {
        {"standing in its area", false, false, false, 3, "ChaseState_Halt"},
        {"hidden", true, false, false, 0, "HideState_Halt"},
        {"knocked out", false, true, false, 0, "HideState_Halt"},
        {"in another room", false, false, true, 0, "HideState_Halt"},
    };
    for (const Case& c : cases) {
        // A fresh run for each row, so health, timers and flags from the row before do not leak
        // into the count.
        SetUp();
        StandAt(0, +1);
        ASSERT_GT(StepUntil("ChaseState_Halt", 120), 0) << c.what;
        player->pos = {0, -4.4f};
        halt->SetPos(player->pos + eng::Vec2{0.3f, 0.05f});
        // The chase state keeps a position of its own, so both are written to put the Halt on the
        // character.
        static_cast<ChaseState_Halt*>(machine().chaseState())->currentPos = halt->position();
        // Makes the first test of the area due at once, so the 0.7 s window starts with a hit.
        halt->nextTime = 0;
        const eng::Vec2 standing = halt->position();
        player->hidden = c.hidden;
        player->pepsi = c.knockedOut;
        Room* home = player->currentRoom.get();
        if (c.otherRoom) halt->SetRoom(g->GetSpawnedRoom(*room, true));
        for (int i = 0; i < 42; ++i) {
            // Pinned each frame so the distance stays as placed and only the row's condition
            // decides.
            player->pos = {0, -4.4f};
            game.Step();
        }
        EXPECT_EQ(Hits(), c.hits) << c.what;
        EXPECT_EQ(state(), c.state) << c.what;
        if (c.hits > 0) {
            EXPECT_LT((halt->position() - standing).Length(), 1e-3f) << "stands on it";
        }
        // Lifts the row's condition so the Halt can reach the character again; the other-room row
        // also needs the Halt put back in its own room.
        player->hidden = false;
        player->pepsi = false;
        if (c.otherRoom) {
            halt->SetRoom(home);
            game.Step();
        }
        // The row with hits never sent the Halt into hiding, so it has no return to check.
        if (c.hits > 0) continue;
        game.Step();
        EXPECT_EQ(state(), "AppearState_Halt") << c.what << ": back the moment the character can be reached";
        EXPECT_NEAR(halt->position().x, player->pos.x + 6 * float(player->axisDir.x), 0.1f) << c.what;
    }
}

TEST_F(HaltGlide, ARoomWithLessThanSixUnitsAheadOfItsTriggerIsNamedAndLeftAlone) {
    struct Case {
        const char* what;
        float triggerX;
        float tiltValue;
        bool fits;
    } cases[] = {
        {"the shipped placing", 0, 13.5f, true},
        {"at the last spot that fits", 0.79f, 13.5f, true},
        {"too near the exit", 1.5f, 13.5f, false},
        {"a floor narrowing fast to the back", 0, 4, false},
    };
    for (const Case& c : cases) {
        // At a tilt of 13.5, x 0.79 fits and 1.5 does not, so the limit lies between them. The
        // last row goes back to x 0, which fits, and changes the tilt alone.
        Room& shortRoom = ShortRoom(game, c.triggerX, c.tiltValue);
        const std::string problem = halt->RoomProblem(shortRoom, Tuning::data());
        EXPECT_EQ(problem.empty(), c.fits) << c.what << ": " << problem;
        if (!c.fits) {
            EXPECT_NE(problem.find("HaltTrigger"), std::string::npos) << problem;
        }
    }

    // The validator asks it of every room of its kind in the run.
    Room& bad = ShortRoom(game, 2, 13.5f);
    RoomGroup group;
    group.rooms.emplace_back().Set(&bad.gameObject(), "rooms/hall_halt_short");
    g->roomGroups.push_back(group);
    const std::string missing = g->MissingContent();
    // Taken out before the checks, since the last one needs the run as it shipped.
    g->roomGroups.pop_back();
    EXPECT_NE(missing.find("room rooms/hall_halt_short: HaltTrigger"), std::string::npos) << missing;
    EXPECT_EQ(g->MissingContent(), "") << "the shipped run has no such room";

    // Made there anyway, it says so once and does nothing.
    eng::Log::Clear();
    const int loops = eng::AudioDevice::Current().StartCount("sounds/halt");
    Halt* made = game.runtime().Instantiate(*g->GetMonsterPrefab(EMonster::RoomMonster_Halt)).GetComponent<Halt>();
    made->Init(&bad);
    made->WakeUp();
    // Two seconds of frames, so a message repeated while it waits would push the count above 1.
    game.Step(120);
    const std::vector<std::string> lines = eng::Log::Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("stays away") != std::string::npos; }),
              1);
    EXPECT_STREQ(made->stateName(), "IdleState_Halt");
    EXPECT_FALSE(made->gfx()->activeSelf());
    EXPECT_EQ(eng::AudioDevice::Current().StartCount("sounds/halt"), loops) << "no loop for a Halt that stays away";
}
