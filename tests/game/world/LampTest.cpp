/*
 * Tests the lamps of a room in a started game: fading, smashing, going dark while the character
 * hides, the limit on flashing, and a switch that reacts to presence. The Lamp helper adds a bulb
 * to the current room and to its list, and the tests then call the lamp, the room or the switch
 * directly. Fades and the flash limit depend on time, so those tests count frames.
 */
#include <gtest/gtest.h>

#include "engine/render/Light2D.h"
#include "game/player/Player.h"
#include "game/world/FlashGuard.h"
#include "game/world/LightBulb.h"
#include "game/world/Room.h"
#include "game/world/Switcher_Light.h"
#include "support/TestGame.h"

namespace {

class Lamps : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Start());
        room = game.gamePlay().currentRoom.get();
    }
    LightBulb& Lamp(float x, bool initOn = true) {
        eng::GameObject& object = game.runtime().CreateObject("Lamp", &room->gameObject());
        // Inactive while it is put together, so that the bulb wakes with its light and initOn
        // already set.
        object.SetActive(false);
        object.transform().SetPosition({x, 0, 0});
        auto& light = object.AddComponent<eng::Light2D>();
        light.color = {1, 0.8f, 0.5f, 1};
        auto bulb = std::make_unique<LightBulb>();
        bulb->light2d = &light;
        bulb->initOn = initOn;
        LightBulb& added = static_cast<LightBulb&>(object.AddComponent(std::move(bulb)));
        object.SetActive(true);
        // DestroyLight and GoDark work through the room's list, so a lamp left out of it would not
        // react to them.
        room->lightBulbs.emplace_back(&added);
        return added;
    }
    TestGame game{GAME_CONTENT_DIR};
    Room* room = nullptr;
};

}  // namespace

TEST_F(Lamps, SwitchingFadesTheLightOverATenthOfASecondAndBackFromWhereItWas) {
    LightBulb& lamp = Lamp(0);
    EXPECT_FLOAT_EQ(lamp.lightColor.a, 1);
    lamp.TurnTheLight(false, false);
    // A full fade takes six frames, so three bring alpha from 1 to 0.5. Turning back on starts
    // from there and needs only three more.
    game.Step(3);
    EXPECT_NEAR(lamp.lightColor.a, 0.5f, 1e-4);
    lamp.TurnTheLight(true, false);
    game.Step(3);
    EXPECT_NEAR(lamp.lightColor.a, 1, 1e-4);
    lamp.TurnTheLight(false, false);
    game.Step(7);
    EXPECT_EQ(lamp.lightColor.a, 0);
    // The light component is switched off as well once the fade has reached zero.
    EXPECT_FALSE(lamp.light2d->enabled());
}

TEST_F(Lamps, ASweepSmashesWhatItCrossesLeavingTheFarEnd) {
    LightBulb& at3 = Lamp(3);
    LightBulb& at4 = Lamp(4);
    LightBulb& at5 = Lamp(5);
    room->DestroyLight(1, 3, 5);
    EXPECT_TRUE(at3.circuitBreak);
    EXPECT_TRUE(at4.circuitBreak);
    EXPECT_FALSE(at5.circuitBreak);
    LightBulb& b3 = Lamp(3.0f);
    LightBulb& b5 = Lamp(5.0f);
    // In both directions the lamp at 3 is smashed and the one at 5 spared, so the range includes
    // its lower end and excludes its upper one.
    room->DestroyLight(-1, 5, 3);
    EXPECT_TRUE(b3.circuitBreak);
    EXPECT_FALSE(b5.circuitBreak);
    at3.TurnTheLight(true, false);
    EXPECT_FALSE(at3.isOn()) << "a smashed lamp stays dark";
}

TEST_F(Lamps, HidingDarkensTheLitLampsAndLeavingRelightsExactlyThose) {
    LightBulb& a = Lamp(-2);
    LightBulb& b = Lamp(0);
    LightBulb& off = Lamp(2, false);
    room->GoDark(true);
    EXPECT_FALSE(a.isOn());
    EXPECT_FALSE(b.isOn());
    // This lamp was dark when the hiding began, so it isn't among those to relight; leaving must
    // not turn it off either.
    off.TurnTheLight(true, false);  // switched on while the character hides
    room->GoDark(false);
    EXPECT_TRUE(a.isOn());
    EXPECT_TRUE(b.isOn());
    EXPECT_TRUE(off.isOn()) << "stays on";
}

TEST_F(Lamps, ReducedFlashingCapsFlashesAtThreeASecondAndDimsThem) {
    LightBulb& lamp = Lamp(0, false);
    // The guard's state is shared by all lamps and outlives a test, so it is cleared first.
    FlashGuard::Reset();
    FlashGuard::SetReduced(true);
    int lit = 0;
    for (int frame = 0; frame < 60; ++frame) {  // one second of flashing every frame
        lamp.Flash(true);
        // The target changes as soon as Flash is called, so a flash that was let through can be
        // counted before the frame is stepped.
        if (lamp.targetAlpha > 0) ++lit;
        lamp.Flash(false);
        game.Step();
    }
    EXPECT_EQ(lit, 3);
    // The three flashes of this second are used up; without the reset this one would be held back.
    FlashGuard::Reset();
    lamp.Flash(true);
    EXPECT_FLOAT_EQ(lamp.targetAlpha, 0.5f) << "softer";
    FlashGuard::SetReduced(false);
    int unlimited = 0;
    for (int frame = 0; frame < 10; ++frame) {
        lamp.Flash(true);
        if (lamp.targetAlpha == 1) ++unlimited;
        game.Step();
    }
    EXPECT_EQ(unlimited, 10) << "as designed by default";
}

TEST_F(Lamps, APresenceSwitchFollowsWhoStandsInItsArea) {
    LightBulb& lamp = Lamp(0);
    eng::GameObject& object = game.runtime().CreateObject("Switch", &room->gameObject());
    Switcher_Light& switcher = object.AddComponent<Switcher_Light>();
    switcher.connectedLightBulb = &lamp;
    game.Step();
    EXPECT_FALSE(lamp.isOn()) << "dark until someone comes";
    eng::Collider& body = *game.gamePlay().player->col;
    switcher.OnTriggerEnter(body);
    EXPECT_TRUE(lamp.isOn());
    switcher.OnTriggerExit(body);
    EXPECT_FALSE(lamp.isOn());
    switcher.switchOnlyOnce = true;
    // The visit above may already count as the single switching, so the flag is cleared for the
    // new mode.
    switcher.switched = false;
    switcher.OnTriggerEnter(body);
    switcher.OnTriggerExit(body);
    EXPECT_TRUE(lamp.isOn()) << "switched for good";
}
