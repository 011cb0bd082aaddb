/*
 * Checks Rush's passes through a room: whom a frame of movement kills, how many passes there are,
 * what they do to the lamps, and what happens before the first and after the last. Some tests let
 * Rush run by itself from Init; the table test sets up a single frame of a pass by writing the
 * chase state's fields. Since Rush removes itself after its last pass, tests that outlast it hold
 * an eng::Ref and look at it before touching the object.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioDevice.h"
#include "engine/scene/Runtime.h"
#include "game/monsters/MonsterStateMachine.h"
#include "game/monsters/rush/ChaseState_Rush.h"
#include "game/monsters/rush/Rush.h"
#include "game/player/Player.h"
#include "game/world/LightBulb.h"
#include "game/world/Room.h"
#include "support/RunUnderWay.h"

namespace {

// The shipped run, the character standing in room 0, Rush made there.
class RushPass : public RunUnderWay {
protected:
    RushPass() : RunUnderWay(GAME_CONTENT_DIR, 5) {}
    void SetUp() override {
        RunUnderWay::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be
        // looked for here before the game is stepped.
        if (HasFatalFailure()) return;
        game.Step();
    }
    // The runtime owns the Rush; the reference is good only until Rush is removed. Init runs here,
    // so the hiding state and the first flicker are already there when this returns.
    Rush& MakeRush() {
        const eng::GameObject* prefab = g->GetMonsterPrefab(EMonster::RoomMonster_Rush);
        EXPECT_NE(prefab, nullptr);
        Rush* rush = game.runtime().Instantiate(*prefab).GetComponent<Rush>();
        rush->Init(room);
        return *rush;
    }
    ChaseState_Rush& Chase(Rush& rush) { return *static_cast<ChaseState_Rush*>(rush.stateMachine->chaseState()); }
    // Starts a pass by hand, one frame from the character.
    void Place(Rush& rush, int dir, float startX, float toX) {
        ChaseState_Rush& chase = Chase(rush);
        chase.Start(1);
        rush.stateMachine->ChangeState(&chase);
        chase.chaseDirX = dir;
        chase.pos = {startX, player->pos.y};
        chase.oldPosX = startX;
        chase.to = {toX, player->pos.y};
    }
};

}  // namespace

// One frame of a pass: which stretch it sweeps decides the character's fate.
TEST_F(RushPass, AFrameKillsOnlyWhenItsSweptStretchHoldsTheCharacter) {
    // The swept stretch includes its start but not its end: starting on the character kills,
    // ending on it does not. Two frames that meet at the character therefore count it once. The
    // rows also bound the speed: one frame covers more than 0.3 and less than 2 units.
    struct Case {
        const char* what;
        int dir;
        float startOffset;  // Rush's x before the frame, from the character's
        float toOffset;     // where the pass ends (a near end stops the frame there)
        bool hidden;
        bool dies;
    } cases[] = {
        {"right, over it", +1, -0.3f, 50, false, true},
        {"right, starting on it", +1, 0, 50, false, true},
        {"right, ending exactly on it", +1, -0.3f, 0, false, false},
        {"right, short of it", +1, -2, 50, false, false},
        {"left, over it", -1, 0.3f, -50, false, true},
        {"left, starting on it", -1, 0, -50, false, true},
        {"left, ending exactly on it", -1, 0.3f, 0, false, false},
        {"right, over it but hidden", +1, -0.3f, 50, true, false},
        {"left, over it but hidden", -1, 0.3f, -50, true, false},
    };
    for (const Case& c : cases) {
        SetUp();
        // Becomes empty when Rush is removed, which the checks after the step rely on.
        eng::Ref<Rush> rush = &MakeRush();
        const float x = player->pos.x;
        Place(*rush, c.dir, x + c.startOffset, x + c.toOffset);
        player->hidden = c.hidden;
        game.Step();
        EXPECT_EQ(player->dead(), c.dies) << c.what;
        // A pass that ends removes Rush by itself; one that goes on is removed here.
        if (c.dies && rush) {
            EXPECT_EQ(Chase(*rush).chaseCount, 0) << c.what << ": no pass after a kill";
        }
        if (rush) game.runtime().Destroy(&rush->gameObject());
        game.Step();
    }
}

TEST_F(RushPass, KillsWhenItRunsThroughAndReportsItsKind) {
    // Taken before Rush exists, so exactly one attack sound must belong to this kill.
    const int attacks = eng::AudioDevice::Current().StartCount("sounds/rush_attack");
    Rush& rush = MakeRush();
    player->hidden = false;
    for (int i = 0; i < 60 * 10 && !player->dead(); ++i)
        game.Step();
    ASSERT_TRUE(player->dead());
    EXPECT_EQ(rush.monsterType, EMonster::RoomMonster_Rush);
    EXPECT_EQ(eng::AudioDevice::Current().StartCount("sounds/rush_attack"), attacks + 1);
}

// Two passes while the character hides: right then left, the arrival sound
// once each, lamps on the way broken, then Rush is gone.
TEST_F(RushPass, TwoPassesEachArriveOnceBreakTheLampsAndEndInRemoval) {
    // The two directions and two arrival sounds expected below rest on this number in the prefab's
    // data.
    ASSERT_EQ(g->GetMonsterPrefab(EMonster::RoomMonster_Rush)->GetComponent<Rush>()->data().goThroughDoor, 2);
    const int arrivals = eng::AudioDevice::Current().StartCount("sounds/rush_show");
    Rush& rush = MakeRush();
    eng::Ref<Rush> alive = &rush;
    player->hidden = true;
    std::vector<int> directions;
    // Zero matches neither direction, so the first pass is recorded too.
    int lastDir = 0;
    for (int i = 0; i < 60 * 15 && alive; ++i) {
        game.Step();
        // The step may have removed Rush, so this comes before any read through the plain
        // reference.
        if (!alive) break;
        // Records a direction only when it changes during a chase, so a pass lasting many frames
        // leaves one entry.
        if (rush.stateMachine->currentState() == rush.stateMachine->chaseState() && Chase(rush).chaseDirX != lastDir) {
            lastDir = Chase(rush).chaseDirX;
            directions.push_back(lastDir);
        }
    }
    EXPECT_FALSE(alive) << "removed after its last pass";
    EXPECT_FALSE(player->dead());
    EXPECT_EQ(directions, (std::vector<int>{+1, -1}));
    EXPECT_EQ(eng::AudioDevice::Current().StartCount("sounds/rush_show"), arrivals + 2);
    for (const auto& bulb : room->lightBulbs)
        EXPECT_TRUE(bulb->circuitBreak) << bulb->gameObject().name;
    EXPECT_TRUE(room->allMonsters.empty());
    // Looks through the voices for the run sound; |= keeps a match once one is found.
    bool runSoundPlays = false;
    for (const auto& voice : eng::AudioDevice::Current().voices())
        runSoundPlays |= voice.clip == "sounds/rush_move";
    EXPECT_FALSE(runSoundPlays) << "its sounds stop with it";
}

TEST_F(RushPass, TheLampsFlickerAndItWaitsUnseenBeforeItsFirstPass) {
    // Adds up the three flicker clips, so the test does not depend on which of them is played.
    auto flickers = [] {
        const eng::AudioDevice& device = eng::AudioDevice::Current();
        return device.StartCount("sounds/light_flicker_1") + device.StartCount("sounds/light_flicker_2") +
               device.StartCount("sounds/light_flicker_3");
    };
    const int before = flickers();
    Rush& rush = MakeRush();
    MonsterStateMachine& machine = *rush.stateMachine;
    EXPECT_EQ(machine.currentState(), machine.hidingState());
    EXPECT_FALSE(rush.gfx()->activeSelf());
    // No step has run since MakeRush, so the flicker must start during Init.
    EXPECT_GT(flickers(), before);
    // Stops two frames short of the delay; the four steps after that end two frames past it. A
    // delay of 3 s would mean looking at frame 178 and again at 182.
    game.Step(int(rush.data().appearDelay * 60) - 2);
    EXPECT_EQ(machine.currentState(), machine.hidingState());
    game.Step(4);
    EXPECT_EQ(machine.currentState(), machine.chaseState());
    EXPECT_TRUE(rush.gfx()->activeSelf());
}
