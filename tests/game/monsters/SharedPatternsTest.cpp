/*
 * Tests behaviour that several monster kinds share, apart from the states that normally use it.
 * The leap is plain arithmetic and runs without a game. The chase, the idle and the animation
 * attack get a monster in a started run, and the tests stand in for the owning state: Enter once,
 * then for the chase and the idle an Update after every game step, whose result or counter is read
 * back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "game/monsters/AnimationAttack.h"
#include "game/monsters/AttackLeap.h"
#include "game/monsters/MonsterStateMachine.h"
#include "game/monsters/MonsterTestKit.h"
#include "game/monsters/StandardChase.h"
#include "game/monsters/TwoStepIdle.h"
#include "game/monsters/figure/Figure.h"
#include "game/monsters/rush/Rush.h"
#include "game/player/Player.h"
#include "game/world/Room.h"
#include "support/TestGame.h"

// The hop of each kind that leaps: its length in time, where it lands and how
// high the picture rises.
TEST(AttackLeap, LastsLandsAndRisesAsEachKindIsTuned) {
    // In these rows the time is 0.5 / rate and the peak is launchSpeed / 8: 0.5 / 2 = 0.25 s for
    // Figure, and 9 / 8 = 1.125 for the fastest Spider. A faster launch makes the hop higher, not
    // longer.
    struct Case {
        const char* kind;
        float launchSpeed, rate, seconds, peak;
    } cases[] = {
        {"Figure", 4, 2, 0.25f, 0.5f},
        {"YogaMaster", 4, 2.5f, 0.2f, 0.5f},
        {"Spider (slowest launch)", 6, 1.5f, 1 / 3.0f, 0.75f},
        {"Spider (fastest launch)", 9, 1.5f, 1 / 3.0f, 1.125f},
    };
    const float dt = 1 / 60.0f;
    for (const Case& c : cases) {
        AttackLeap leap;
        const eng::Vec2 start{1, -4}, target{5, -4};
        leap.Begin(start, target, c.launchSpeed, c.rate);
        int frames = 0;
        float highest = 0, lowest = 0;
        // Step returns true on the frame that lands, so the body counts only the frames before it
        // and the increment after the loop adds the landing. The limit of 1000 ends a leap that
        // would never land.
        while (!leap.Step(dt) && frames < 1000) {
            ++frames;
            highest = std::max(highest, leap.lift());
            lowest = std::min(lowest, leap.lift());
        }
        ++frames;
        EXPECT_NEAR(frames * dt, c.seconds, dt) << c.kind;
        EXPECT_NEAR(highest, c.peak, 0.02f) << c.kind << ": level ground, highest mid-hop";
        EXPECT_GE(lowest, -1e-5f) << c.kind;
        EXPECT_EQ(leap.ground(), target) << c.kind;
        EXPECT_EQ(leap.lift(), 0) << c.kind << ": back on the ground";
    }
}

// A long frame would carry the progress past 1: it stops there instead of
// overshooting the target and sinking the picture below the floor.
TEST(AttackLeap, AFrameThatOvershootsStopsOnTheTargetAndAStartAtItsXIsNoDivisionByZero) {
    AttackLeap leap;
    // At rate 2 each 0.1 s adds 0.4 to the progress: 0.4, then 0.8, and the third frame is cut
    // short at 1.
    leap.Begin({0, -4}, {3, -3.5f}, 4, 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_FALSE(leap.Step(0.1f));
    EXPECT_TRUE(leap.Step(0.1f)) << "p would be 1.2";
    EXPECT_EQ(leap.progress(), 1);
    EXPECT_EQ(leap.ground(), (eng::Vec2{3, -3.5f}));
    EXPECT_EQ(leap.lift(), 0);

    // Start and target share their x, so a progress taken from the distance along x would divide
    // by zero. The assertion in the loop also gets out if a value stops being finite, since such a
    // leap might never report its landing.
    leap.Begin({2, -4}, {2, -3}, 4, 2);
    while (!leap.Step(1 / 60.0f)) {
        ASSERT_TRUE(std::isfinite(leap.ground().x) && std::isfinite(leap.lift()));
        EXPECT_EQ(leap.ground().x, 2);
    }
    EXPECT_EQ(leap.ground(), (eng::Vec2{2, -3}));
}

namespace {

class Patterns : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Start());
        g = &game.gamePlay();
        g->LetsGo();
        game.Step();
        room = g->currentRoom.get();
    }
    TestGame game{GAME_CONTENT_DIR, 5};
    GamePlay* g = nullptr;
    Room* room = nullptr;
};

}  // namespace

TEST_F(Patterns, TheStandardChaseAsksForAPathTwiceASecondNotEveryFrame) {
    ProbeMonster& m = MakeMonster<ProbeMonster>(game.runtime());
    m.Init(room);
    StandardChase chase;
    chase.Enter(m, *m.stateMachine, true);
    EXPECT_EQ(chase.repaths(), 1);
    // 90 frames are 1.5 s. A path asked for in every frame would bring the count to 91.
    for (int i = 0; i < 90; ++i) {
        game.Step();
        chase.Update(m);
    }
    EXPECT_EQ(chase.repaths(), 4) << "on entering, then at 0.5, 1.0 and 1.5 s";
}

TEST_F(Patterns, TheTwoStepIdleTurnsOnceThenDecidesOnceThenWaits) {
    ProbeMonster& m = MakeMonster<ProbeMonster>(game.runtime());
    m.Init(room);
    // Placed to the left of the character and looking further left, so that there is a turn to
    // make.
    m.SetPos(g->player->pos + eng::Vec2{-3, 0});
    m.Look(-1);
    TwoStepIdle idle;
    idle.Enter(m, *m.stateMachine);
    EXPECT_GE(idle.idleTime, m.data().idleTime.x);
    EXPECT_LE(idle.idleTime, m.data().idleTime.y);
    int turned = 0, decided = 0, turnedAt = -1, decidedAt = -1;
    // Runs for 2 s, past the decision, to show that neither step is reported a second time.
    for (int i = 0; i < 120; ++i) {
        game.Step();
        const TwoStepIdle::Step step = idle.Update(m);
        if (step == TwoStepIdle::Step::Turned) ++turned, turnedAt = i;
        if (step == TwoStepIdle::Step::Decide) ++decided, decidedAt = i;
    }
    EXPECT_EQ(turned, 1);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(m.lookDirX(), 1) << "faces the character, to its right";
    // The wait is measured in whole frames, hence the slack of one and a half.
    EXPECT_NEAR((decidedAt - turnedAt) / 60.0f, m.data().idleTime1, 1.5f / 60);
}

TEST_F(Patterns, TheAnimationAttackReturnsToIdleWhenItsAnimationCompletes) {
    eng::GameObject& copy = game.runtime().Instantiate(*g->GetMonsterPrefab(EMonster::RoomMonster_Figure));
    Figure& figure = *copy.GetComponent<Figure>();
    // The attack is changed in a duplicate, which leaves the data of the shipped Figure alone.
    auto data = std::make_shared<MonsterData>(*figure.monsterData.get());
    data->attackAnim = "run";  // 0.7 s, played once
    figure.monsterData.Set(data, "data/monsters/figure");
    figure.Init(room);
    eng::Ref<MonsterStateMachine> machine = figure.stateMachine;
    // A state that only waits, picture shown.
    machine->hidingState()->SetData(0, nullptr, false);
    // Hiding with a time of 0 never ends by itself, so only the completed attack can move the
    // machine on to idle.
    machine->ChangeState(machine->hidingState());
    AnimationAttack::Enter(figure, *machine);
    // 30 frames are 0.5 s, still within the 0.7 s animation, which ends at about frame 42. The 20
    // frames added later reach 0.83 s.
    game.Step(30);
    ASSERT_TRUE(machine);
    EXPECT_EQ(machine->currentState(), machine->hidingState()) << "still striking";
    game.Step(20);
    ASSERT_TRUE(machine);
    EXPECT_EQ(machine->currentState(), machine->idleState()) << machine->currentState()->name();
}
