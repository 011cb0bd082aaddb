/*
 * Plays the real run scene from the RunScreens fixture and checks that the counters, badges, bars
 * and buttons around it agree with the player's profile and state. A test changes the profile or
 * the player directly, or presses a button, steps the game where the widget needs a frame, and
 * then reads both the widget and the stock behind it. Ads are either watched to the end or closed
 * early, because the reward hangs on that. Tests about persistence call CountSaves first and then
 * compare the number of saves and the coins held in the last one.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/scene/GameObject.h"
#include "game/player/FlashLight.h"
#include "game/ui/BuyBoosterUI.h"
#include "game/ui/CoinUI.h"
#include "game/ui/FlashLightUI.h"
#include "game/ui/FlyCoin.h"
#include "game/ui/FreeCoinUI.h"
#include "game/ui/HealthUI.h"
#include "game/ui/LungUI.h"
#include "game/ui/RunScreens.h"
#include "game/ui/VitaminUI.h"
#include "game/world/GameManager.h"

namespace {

class Hud : public RunScreens {
protected:
    UserData& profile() { return GameManager::instance()->userData(); }
    template <class T>
    T& Find() {
        // EXPECT is used because gtest's ASSERT macros only compile in functions returning void,
        // and this one returns a reference.
        T* found = game.runtime().FindObjectOfType<T>(true);
        EXPECT_NE(found, nullptr);
        return *found;
    }
    // Counts the profile's saves from now on.
    void CountSaves() {
        GameManager* manager = GameManager::instance();
        // The manager's four change events are handed over along with the counting callback, since
        // Wire takes them as one set. The callback notes the coins at the moment of the save, so a
        // test can tell what was in it and not just that it happened.
        profile().Wire({&manager->onCoinChanged, &manager->onVitaminChanged, &manager->onLockpickChanged,
                        &manager->onFlashlightChanged, [this](const UserData& data) {
                            ++saves;
                            savedCoins = data.coin();
                        }});
    }
    int saves = 0;
    // Starts at -1, which no coin stock can be, so a comparison with the profile fails if no save
    // has come yet.
    int savedCoins = -1;
};

}  // namespace

TEST_F(Hud, CountsAndBadgesFollowTheProfilesNotifications) {
    CoinUI& coins = Find<CoinUI>();
    VitaminUI& vitamin = Find<VitaminUI>();
    ASSERT_EQ(profile().vitamin(), 0);
    EXPECT_TRUE(vitamin.rewardObj->activeSelf()) << "an empty stock shows the reward badge";
    profile().AddCoin(12, false);
    profile().AddVitamin(2, false);
    EXPECT_EQ(coins.amountText->text, "12");
    EXPECT_EQ(vitamin.amountText->text, "2");
    EXPECT_FALSE(vitamin.rewardObj->activeSelf());
    // Taking 13 from 12 would leave -1, so the whole change is refused: the call returns false and
    // the count stays at 12 instead of dropping to 0.
    EXPECT_FALSE(profile().AddCoin(-13, false)) << "a stock never goes below zero";
    EXPECT_EQ(coins.amountText->text, "12");
}

TEST_F(Hud, AVitaminIsUsedOnlyWhenHealthIsShort) {
    profile().AddVitamin(1, false);
    ASSERT_TRUE(Press("vitamin"));
    EXPECT_EQ(profile().vitamin(), 1) << "full health uses nothing";
    player().GetHit(30, 1, EMonster::BoneFire);
    // The slider shows the 70 left after a hit of 30, while decreaseValue sinks towards it over
    // time; 60 frames bring it within 1.
    game.Step(60);
    EXPECT_EQ(Find<HealthUI>().healthSlider->value, 70);
    EXPECT_NEAR(Find<HealthUI>().decreaseValue, 70, 1) << "the trailing bar has caught up";
    ASSERT_TRUE(Press("vitamin"));
    EXPECT_EQ(profile().vitamin(), 0);
    EXPECT_EQ(player().currentHealth(), player().maxHealth);
}

TEST_F(Hud, TheFlashlightButtonByStockBatteryAndLight) {
    FlashLightUI& button = Find<FlashLightUI>();
    FlashLight& light = *player().flashLight;
    // Each row gives the state before one click and the state expected after it. In the third row
    // the battery is empty, so the click spends the spare (stock 1 to 0), fills the battery and
    // lights the lamp; in the others the click only toggles the light and leaves the stock alone.
    const struct {
        int stock;
        bool charged;
        bool lit;
        bool litAfter;
        int stockAfter;
    } cases[] = {
        {1, true, false, true, 1},   // toggles on
        {1, true, true, false, 1},   // toggles off
        {1, false, false, true, 0},  // a spare goes in: lit at full charge
        {0, true, true, false, 0},   // off
        {0, true, false, true, 0},   // on
    };
    for (const auto& c : cases) {
        // AddFlashLight takes a difference, so the rows don't depend on what the previous one
        // left: going from a stock of 1 to a row with 0 adds -1.
        profile().AddFlashLight(c.stock - profile().flashLight(), false);
        if (c.charged) {
            light.FullyCharge();
        } else {
            // Charging by minus the present level brings the battery to exactly zero.
            light.Charge(-light.battery());
        }
        player().TurnFlashLight(c.lit, false);
        // Gives the game a frame with the new battery and light before the click is judged.
        game.Step();
        button._click();
        EXPECT_EQ(player().flashLightOn(), c.litAfter) << c.stock << c.charged << c.lit;
        EXPECT_EQ(profile().flashLight(), c.stockAfter) << c.stock << c.charged << c.lit;
        if (!c.charged) EXPECT_GT(light.battery(), 0) << "charged full";
    }
}

TEST_F(Hud, AFlashlightForAnAdWhenThereIsNoSpareAndNoBattery) {
    FlashLightUI& button = Find<FlashLightUI>();
    FlashLight& light = *player().flashLight;
    profile().AddFlashLight(-profile().flashLight(), false);
    light.Charge(-light.battery());
    player().TurnFlashLight(false, false);
    game.Step(2);
    EXPECT_TRUE(button.rewardObj->activeSelf());
    EXPECT_EQ(button.amountText->text, "0");
    // With no spare and no charge the click leads to an ad rather than to light. The reward is one
    // spare in stock, and a second click is needed to put it in, which takes the stock from 1 back
    // to 0.
    button._click();
    WatchAdToTheEnd();
    EXPECT_EQ(profile().flashLight(), 1);
    EXPECT_EQ(button.amountText->text, "1");
    EXPECT_FALSE(button.rewardObj->activeSelf());
    button._click();
    EXPECT_TRUE(player().flashLightOn());
    EXPECT_EQ(profile().flashLight(), 0);
}

TEST_F(Hud, TheLungsShowWhileTheBreathComesBack) {
    LungUI& lungs = Find<LungUI>();
    game.Step();
    EXPECT_FALSE(lungs.content->activeSelf());
    player().Suffocated();
    game.Step(2);
    EXPECT_TRUE(lungs.content->activeSelf());
    EXPECT_LT(lungs.breath->value, 0.1f);
    // 660 frames are eleven seconds of game time, enough for the breath to refill and the lungs to
    // hide again.
    game.Step(60 * 11);
    EXPECT_FALSE(lungs.content->activeSelf());
}

TEST_F(Hud, FreeCoinsFlyInBunchesOfFiveEachSavedAsItLands) {
    game.gamePlay().SpawnFromStart();  // home, where the button is
    game.Step(2);
    // Counting begins after the spawn, so saves made on the way home stay out of the expected 14.
    CountSaves();
    FreeCoinUI& free = Find<FreeCoinUI>();
    ASSERT_TRUE(Press("freecoins"));
    WatchAdToTheEnd();
    int landed = 0;
    int lastCoins = profile().coin();
    // The condition is evaluated once per frame, so bunches landing in the same frame look like
    // one landing. That is why landed only has a lower bound, while the save count is exact: 70 /
    // 5 = 14.
    ASSERT_TRUE(StepUntil([&] {
        if (profile().coin() != lastCoins) {
            ++landed;
            EXPECT_EQ(savedCoins, profile().coin()) << "saved with each landing";
            lastCoins = profile().coin();
        }
        return profile().coin() == free.amount;
    }));
    EXPECT_GE(landed, 2);
    EXPECT_EQ(saves, 14) << "70 coins are 14 bunches of five";
}

TEST_F(Hud, CoinsStillFlyingArePaidOutWhenANewRunIsSetUp) {
    game.gamePlay().SpawnFromStart();
    game.Step(2);
    CountSaves();
    // Claims the reward directly, without an ad. Three frames later some coins are still in the
    // air, and setting up the new run must add them to the profile and save them, or they would be
    // lost.
    Find<FreeCoinUI>().claim();
    game.Step(3);
    ASSERT_LT(profile().coin(), 70);
    game.gamePlay().SpawnFromStart();
    EXPECT_EQ(profile().coin(), 70);
    EXPECT_EQ(savedCoins, 70);
}

TEST_F(Hud, TheFreeCoinButtonWorksAgainAfterAnAdThatGrantedNothing) {
    game.gamePlay().SpawnFromStart();
    game.Step(2);
    FreeCoinUI& free = Find<FreeCoinUI>();
    free._click();
    ASSERT_TRUE(free.showed);
    // The showed flag makes this second click a no-op, so the request count stays at 1. It has to
    // be cleared when the ad closes without a reward, or the button would stay dead.
    free._click();  // ignored while the ad is up
    EXPECT_EQ(stats("freecoins").requests, 1);
    game.Step();
    ASSERT_TRUE(Press("ad-close"));  // closed early: no reward
    game.Step();
    EXPECT_FALSE(free.showed);
    EXPECT_EQ(profile().coin(), 0);
}

TEST_F(Hud, ABoosterTooDearDoesNothingAndOneBoughtIsSavedOnceWithItsItem) {
    game.gamePlay().OpenBoosterUI();
    game.Step();
    ASSERT_EQ(ScreenOnTop(), "booster");
    CountSaves();
    ASSERT_TRUE(Press("booster-1"));  // a lockpick for coins
    EXPECT_EQ(profile().lockpick(), 0);
    EXPECT_EQ(saves, 0);
    // Passing false adds the coins without a save, so the single save counted below belongs to the
    // purchase.
    profile().AddCoin(100, false);
    const int price = game.runtime().FindObjectOfType<BuyBoosterUI>(true)->price;
    ASSERT_TRUE(Press("booster-1"));
    EXPECT_EQ(profile().lockpick(), 1);
    // Paying and receiving the lockpick are two changes to the profile but must reach storage
    // together; a save between them could keep one without the other.
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(savedCoins, 100 - price) << "the coins taken are in the same save";
}
