/*
 * Reads Tuning::data() before, during and after a play scene, since its source changes with the
 * scene.
 */
#include "game/world/Tuning.h"

#include <gtest/gtest.h>

#include "support/TestGame.h"

TEST(Tuning, ReadsThePlaySceneAssetAndTheDeclaredValuesWithoutOne) {
    EXPECT_EQ(Tuning::data().fullBatteryTime, GameData{}.fullBatteryTime) << "no play scene: the declared values";
    {
        TestGame game{GAME_CONTENT_DIR};
        ASSERT_TRUE(game.Start());
        EXPECT_EQ(&Tuning::data(), &game.gamePlay().data()) << "the very asset the run controller holds";
        EXPECT_TRUE(Tuning::data().healing) << "the shipped clips are there";
    }
    // Leaving the block destroyed the game, so this read has no scene behind it.
    EXPECT_FALSE(Tuning::data().healing) << "the scene is gone: back to the declared values";
}
