/*
 * Checks the Eyes monster, which hovers in place and hurts a character standing in its area and
 * facing its way. The gaze tests hold the character at a spot for a number of frames and measure
 * the health lost, while the hover tests write the idle state's fields and watch the next leg. The
 * hum is looked for among the voices playing on the audio device, so it is seen to stop and return
 * with the monster.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioDevice.h"
#include "game/monsters/MonsterInRoom.h"
#include "game/monsters/MonsterStateMachine.h"
#include "game/monsters/eyes/Eyes.h"
#include "game/monsters/eyes/IdleState_Eyes.h"
#include "game/player/Player.h"
#include "game/world/GamePlay.h"
#include "game/world/Room.h"
#include "support/TestGame.h"

namespace {

bool HumPlays() {
    for (const auto& voice : eng::AudioDevice::Current().voices()) {
        if (voice.clip == "sounds/eyes_scan") return true;
    }
    return false;
}

// The shipped run, the character standing in room 0, Eyes made there.
class EyesGaze : public MonsterInRoom<Eyes> {
protected:
    EyesGaze() : MonsterInRoom(EMonster::RoomMonster_Eyes, 3) {}
    IdleState_Eyes& idle() { return *static_cast<IdleState_Eyes*>(eyes->stateMachine->idleState()); }
    // Health lost over `frames` frames with the character held at `at`, facing `facing`.
    // The area is tested in the first frame, then on its own clock.
    float HurtOver(eng::Vec2 at, int facing, int frames, bool testAtOnce = true) {
        // A due time of zero makes the next frame test the area. Callers pass false to leave the
        // running clock alone and see when its next test falls.
        if (testAtOnce) eyes->nextTime = 0;
        const float before = player->currentHealth();
        for (int i = 0; i < frames; ++i) {
            // Position and facing are set again before each step, so nothing the game does in
            // between can carry the character out of place.
            player->SetPos(at);
            player->axisDir.x = facing;
            game.Step();
        }
        return before - player->currentHealth();
    }

    Eyes*& eyes = monster;
};

}  // namespace

TEST_F(EyesGaze, TakesItsSpotFacingRightAndHovers) {
    const eng::Vec3 origin = room->transform().position();
    EXPECT_STREQ(eyes->stateName(), "IdleState_Eyes");
    EXPECT_NEAR(eyes->position().x, origin.x + 5, 1e-4f);
    EXPECT_NEAR(eyes->position().y, origin.y - 4, 1e-4f);
    EXPECT_EQ(eyes->lookDirX(), 1);
    EXPECT_EQ(eyes->monsterType, EMonster::RoomMonster_Eyes);
}

// Only inside the area, only facing its way, only attackable: then at the next
// test and every 0.18 s.
TEST_F(EyesGaze, BurnsOnlyWhoStandsInTheAreaFacingItsWay) {
    const float damage = eyes->data().damage;
    ASSERT_GT(damage, 0);
    const eng::Vec2 inside = eyes->rayCenter();
    // A full width from the centre is half a width beyond the edge.
    const eng::Vec2 outside = inside + eng::Vec2{eyes->raySize().x, 0};
    struct Case {
        const char* what;
        eng::Vec2 at;
        int facing;
        bool hidden;
        // Tests at 0, 0.18, 0.36, 0.54, 0.72 and 0.90 s make six hits; the seventh would come at
        // 1.08 s.
        float hits;  // over 1 s
    } cases[] = {
        {"inside, facing left", inside, -1, false, 0},
        {"inside, facing its way", inside, +1, false, 6},
        {"inside, facing its way but hidden", inside, +1, true, 0},
        {"outside, facing its way", outside, +1, false, 0},
    };
    for (const Case& c : cases) {
        player->hidden = c.hidden;
        player->newLife();
        EXPECT_FLOAT_EQ(HurtOver(c.at, c.facing, 60) / damage, c.hits) << c.what;
        player->hidden = false;
        game.Step(20);
    }
}

TEST_F(EyesGaze, TurningToItsWayInsideHurtsAtTheNextTest) {
    const eng::Vec2 inside = eyes->rayCenter();
    EXPECT_FLOAT_EQ(HurtOver(inside, -1, 30), 0);
    // The tests kept running while it was safe: the next one is at most 0.18 s away.
    const float first = HurtOver(inside, +1, 11, false);
    EXPECT_FLOAT_EQ(first, eyes->data().damage);
}

TEST_F(EyesGaze, ALegOfTheBobTakesDistanceOverSpeed) {
    IdleState_Eyes& state = idle();
    // A leg of known length at plain speed. At a speed of 2, for example, it takes 2 s or 120
    // frames: after 118 it is at 3.93, and three more frames carry it past the turn.
    state.currentY = 0;
    state.targetY = 4;
    state.upDir = 1;
    state.speedRatio = 1;
    const float seconds = 4 / eyes->data().moveSpeed;
    const int frames = int(seconds * 60);
    game.Step(frames - 2);
    EXPECT_LT(state.currentY, 4);
    EXPECT_GT(state.currentY, 3.5f);
    // The bob moves the picture relative to the monster, whose own position stays put.
    EXPECT_NEAR(eyes->gfx()->transform().localPosition.y, state.currentY, 1e-5f);
    game.Step(3);
    EXPECT_FLOAT_EQ(state.targetY, state.lowest) << "from the top it heads for the bottom";
    EXPECT_EQ(state.upDir, -1);
    EXPECT_GE(state.speedRatio, 0.8f);
    EXPECT_LE(state.speedRatio, 1.5f);
}

TEST_F(EyesGaze, FromTheBottomItRisesIntoTheTopThirtyPercent) {
    IdleState_Eyes& state = idle();
    for (int i = 0; i < 50; ++i) {
        // Set before each call because changeDir turns the direction round. The target is drawn at
        // random, hence the many rounds: with ends at -1 and 1 it must lie between 0.4 and 1.
        state.upDir = -1;
        state.changeDir();
        EXPECT_GE(state.targetY, state.lowest + 0.7f * (state.hightest - state.lowest));
        EXPECT_LE(state.targetY, state.hightest);
    }
}

TEST_F(EyesGaze, TheHumStopsWithTheRoomAndComesBackOnWakeUp) {
    game.Step(3);
    EXPECT_TRUE(HumPlays()) << "0.02 s after creation";
    eyes->Disable();
    game.Step();
    EXPECT_FALSE(HumPlays());
    EXPECT_EQ(eyes->audioSource.get(), nullptr) << "released";
    eyes->WakeUp();
    // Waking does not start the hum at once; it follows after a short delay, which the three
    // frames below outlast.
    EXPECT_FALSE(HumPlays());
    game.Step(3);
    EXPECT_TRUE(HumPlays());
    eyes->Destroy();
    game.Step();
    EXPECT_FALSE(HumPlays()) << "stopped with it";
}

TEST_F(EyesGaze, WithoutADeadlyAreaTheTemplateIsRefused) {
    eyes->deadRay = nullptr;
    EXPECT_NE(eyes->MissingContent().find("deadRay"), std::string::npos);
    eyes->Scanning();  // nothing to test against: no crash, no hurt
    EXPECT_TRUE(player->isFullHealth());
}
