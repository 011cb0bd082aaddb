#include <gtest/gtest.h>

#include <ostream>

#include "game/audio/SoundManager.h"
#include "game/bot/Autopilot.h"
#include "game/player/Player.h"
#include "game/world/Door.h"
#include "game/world/GamePlay.h"
#include "game/world/Room.h"
#include "support/RunUnderWay.h"

namespace {

// The shipped run on a seed whose first two rooms hold no monster, the bot
// playing, and heavy steps played by hand beyond room 0's exit door, as a
// Figure walking there sounds.
class StepsBeyondTheDoor : public RunUnderWay {
protected:
    StepsBeyondTheDoor() : RunUnderWay(GAME_CONTENT_DIR, 7) {}

    void SetUp() override {
        RunUnderWay::SetUp();
        ASSERT_NE(room->exitDoor.get(), nullptr);
        ASSERT_FALSE(g->data().seekSteps.empty());
        doorX = room->exitDoor->transform().position().x;
        game.runtime().AddSystem(eng::FrameStage::Input, &bot);
    }
    void TearDown() override { game.runtime().RemoveSystem(&bot); }

    // A step every half second, `beyond` units past the door along the floor;
    // false once the character has gone through the door.
    bool StepsFor(int frames, float beyond) {
        for (int i = 0; i < frames; ++i) {
            if (i % 30 == 0)
                SoundManager::instance()->PlaySfxAPosition(g->data().seekSteps[0], {doorX + beyond, -4}, 0.8f, false, 0,
                                                           0);
            game.Step();
            if (g->currentRoomId > 0) return false;
        }
        return true;
    }

    Autopilot bot;
    float doorX = 0;
};

struct StepsCase {
    float beyond;
    bool holds;
};

void PrintTo(const StepsCase& c, std::ostream* os) {
    *os << "steps " << c.beyond << " beyond the door";
}

class WhereTheStepsAre : public StepsBeyondTheDoor, public ::testing::WithParamInterface<StepsCase> {};

}  // namespace

// Steps where the way in comes out hold the bot short of the door, its back
// to it; steps behind the next room's wall or out in that room do not.
TEST_P(WhereTheStepsAre, OnlyStepsWhereTheWayInComesOutHoldTheBotBeforeTheDoor) {
    const StepsCase c = GetParam();
    EXPECT_EQ(StepsFor(60 * 12, c.beyond), c.holds);
    if (!c.holds) return;
    EXPECT_GT(doorX - player->pos.x, 1.9f) << "out of the doorway";
    EXPECT_LT(doorX - player->pos.x, 3) << "waits at the door, not elsewhere";
    EXPECT_EQ(player->axisDir.x, -1) << "its back to the door";
}

INSTANTIATE_TEST_SUITE_P(FigureDoorPilot, WhereTheStepsAre,
                         ::testing::Values(StepsCase{9, true}, StepsCase{12, true}, StepsCase{3, false},
                                           StepsCase{15, false}));

TEST_F(StepsBeyondTheDoor, TheBotGoesOnOnceTheStepsWalkOff) {
    ASSERT_TRUE(StepsFor(60 * 8, 9));
    EXPECT_FALSE(StepsFor(60 * 6, 15));
    EXPECT_FALSE(player->dead());
}

// Steps that never go away hold it only for a while: the run goes on.
TEST_F(StepsBeyondTheDoor, StepsThatNeverGoAwayHoldTheBotOnlyForAWhile) {
    ASSERT_TRUE(StepsFor(60 * 12, 9));
    EXPECT_FALSE(StepsFor(60 * 20, 9));
}
