/*
 * Checks the character's flashlight: its battery, fade-in, blinking when it runs dry, and tilt.
 * Switching goes through the player while charge and light are read from the torch, so both sides
 * must agree. The cases rely on a new run starting with an empty battery and charge it themselves.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioDevice.h"
#include "game/player/FlashLight.h"
#include "game/player/Player.h"
#include "support/TestGame.h"

namespace {

class Torch : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Start());
        player = game.gamePlay().player.get();
        torch = player->flashLight.get();
        ASSERT_NE(torch, nullptr);
        game.gamePlay().LetsGo();
        game.Step();
    }
    TestGame game{GAME_CONTENT_DIR};
    Player* player = nullptr;
    FlashLight* torch = nullptr;
};

}  // namespace

TEST_F(Torch, AnEmptyBatteryLeavesItOffAndChargingStopsAtFull) {
    const int offClicks = eng::AudioDevice::Current().StartCount("sounds/flashlight_off");
    player->TurnFlashLight(true, false);
    EXPECT_FALSE(torch->isOn());
    // The refused switch is still audible: the off click plays although the light never came on.
    EXPECT_GT(eng::AudioDevice::Current().StartCount("sounds/flashlight_off"), offClicks);
    torch->Charge(1000);
    EXPECT_EQ(torch->battery(), float(torch->fullBatery()));
}

TEST_F(Torch, ItDrainsOnlyWhileOnAndFadesIn) {
    torch->Charge(10);
    game.Step(60);
    EXPECT_FLOAT_EQ(torch->battery(), 10) << "off: no drain";
    player->TurnFlashLight(true, false);
    EXPECT_TRUE(torch->isOn());
    EXPECT_FLOAT_EQ(torch->color.a, 0) << "every switch-on fades in";
    game.Step(60);
    // The drain is one unit a second, so 60 frames take 10 down to 9; the tolerance is just over
    // one frame's share of 1/60.
    EXPECT_NEAR(torch->battery(), 9, 0.02f);
    EXPECT_NEAR(torch->color.a, torch->originAlpha, 1e-3);
    game.runtime().time().SetTimeScale(0);
    game.Step(60);
    EXPECT_NEAR(torch->battery(), 9, 0.02f) << "paused time does not drain";
    game.runtime().time().SetTimeScale(1);
}

TEST_F(Torch, AnEmptyBatteryBlinksThreeTimesThenGoesOff) {
    torch->Charge(0.5f);
    player->TurnFlashLight(true, false);
    // Half a unit lasts 30 frames, so frame 31 is the first one safely past empty. The torch then
    // reports off while its object stays active for the blinks.
    game.Step(31);
    EXPECT_FALSE(torch->isOn());
    EXPECT_TRUE(torch->gameObject().activeSelf()) << "still blinking";
    game.Step(30);
    EXPECT_FALSE(torch->gameObject().activeSelf());
    EXPECT_FALSE(player->flashLightOn());
}

TEST_F(Torch, AFreshChargeWhileItBlinksKeepsTheLightOn) {
    torch->Charge(0.5f);
    player->TurnFlashLight(true, false);
    game.Step(35);  // run dry, in the middle of the blinks
    ASSERT_TRUE(torch->gameObject().activeSelf());
    player->TurnFlashLight(true, true);
    // Longer than the 30 frames in which the blinking ends above, so a leftover final step would
    // have shown itself by now.
    game.Step(60);
    EXPECT_TRUE(torch->isOn()) << "the blinking's last step did not put the new charge out";
    EXPECT_TRUE(player->flashLightOn());
    EXPECT_TRUE(torch->light2d->enabled()) << "left lit, not caught between two blinks";
}

TEST_F(Torch, LookingUpTiltsTheBeamMirroredWithTheFacing) {
    torch->Charge(30);
    player->TurnFlashLight(true, false);
    player->Look({1, 1});
    game.Step(120);
    EXPECT_NEAR(torch->root->localRotation, 20, 0.5f);
    player->Look({-1, 1});
    game.Step(120);
    // The same tilt with the opposite sign, since the beam has to rise on the side the character
    // faces.
    EXPECT_NEAR(torch->root->localRotation, -20, 0.5f);
}
