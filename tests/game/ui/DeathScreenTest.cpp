/*
 * Plays out deaths and checks the screen that follows: the killer's typed lines, the buttons that
 * appear after them, reviving through a rewarded ad, and starting again with or without an
 * interstitial. The shared fixture starts a run; tests kill the player, step until the screen
 * reaches a given point, press buttons by name, and read the outcome from the player, the
 * simulated ad network and the stored settings.
 */
#include <gtest/gtest.h>
#include <fstream>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/services/GameConfig.h"
#include "game/ui/RunScreens.h"
#include "game/world/GameManager.h"

using DeathScreen = RunScreens;

TEST_F(DeathScreen, OpensOnTheCharactersDeathWithTheDoorsReached) {
    player().highestRoomId = 3;
    player().Ded(EMonster::BoneFire);
    EXPECT_EQ(ScreenOnTop(), "death");
    EXPECT_EQ(death().killer, EMonster::BoneFire);
    // Room ids start at 0, so the last one, shown as the goal, is one less than the number of
    // rooms.
    const std::string last = std::to_string(game.gamePlay().totalRooms() - 1);
    EXPECT_EQ(death().roomReachedText->text, "Reached <color=green>3/" + last + "</color> Doors");
    EXPECT_FALSE(death().btnsParent->activeSelf()) << "the buttons wait for the killer's lines";
    EXPECT_TRUE(network()->bannerVisible()) << "a banner while the screen is up";
}

TEST_F(DeathScreen, TheKillersLinesChangeWithItsCountAndTheCountIsStored) {
    // Points at the screen's own entry and not at a copy, so the count read after the death is the
    // updated one.
    const PepsiUI::DedNote* note = nullptr;
    for (const auto& n : death().dedNotes)
        if (n.monster == EMonster::BoneFire) note = &n;
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->deadCount(), 0);
    std::vector<std::string> typed;
    player().Ded(EMonster::BoneFire);
    // The condition also does the recording: on each check it keeps a line that has finished
    // typing and differs from the last one kept. It ends the wait when the buttons appear, which
    // is after the last line.
    ASSERT_TRUE(StepUntil([&] {
        const std::string& shown = death().playText->content;
        if (!death().playText->IsPlaying() && !shown.empty() && (typed.empty() || typed.back() != shown))
            typed.push_back(shown);
        return death().btnsParent->activeSelf();
    }));
    EXPECT_EQ(typed, note->notes1) << "the first death by a killer speaks its first lines";
    EXPECT_EQ(note->deadCount(), 1);
    EXPECT_EQ(game.runtime().storage().settings().GetInt("dedcauseBoneFire"), 1);
}

TEST_F(DeathScreen, ATapInTheFirstWaitDoesNothingAndLaterTapsSpeedItUp) {
    player().Ded(EMonster::BoneFire);
    // The tap comes at 0.5 s and the check at 90 frames, 1.5 s, still inside the first two
    // seconds. The 40 frames after that pass the two-second mark.
    game.Step(30);
    death()._Tap();
    game.Step(60);
    EXPECT_FALSE(death().playText->gameObject().activeSelf()) << "the first two seconds are not cut short";
    game.Step(40);
    int frames = 0;
    // Taps once a frame; the cap of 3000 ends the loop if the buttons do not come.
    while (!death().btnsParent->activeSelf() && frames < 3000) {
        death()._Tap();
        game.Step();
        ++frames;
    }
    EXPECT_LT(frames, 60) << "tapping through the lines and waits";
}

TEST_F(DeathScreen, ReviveIsAllowedOncePerRunAndAgainAfterANewRun) {
    DieAndWaitForButtons();
    EXPECT_TRUE(death().reviveBtn->activeSelf());
    ASSERT_TRUE(Press("revive"));
    WatchAdToTheEnd();
    ASSERT_TRUE(StepUntil([&] { return !death().gameObject().activeSelf(); }));
    EXPECT_FALSE(player().dead());
    EXPECT_EQ(player().revives, 1);
    EXPECT_EQ(stats("revive").rewarded, 1);

    DieAndWaitForButtons();
    EXPECT_FALSE(death().reviveBtn->activeSelf()) << "the default allows one revive a run";
    // Calls the handler directly, past the hidden button, so the limit must hold in the handler
    // itself.
    death()._Revive();
    EXPECT_FALSE(network()->showing()) << "and a forced call asks for no ad";

    // Home from the settings is a new run: its allowance is whole again.
    death().close();
    game.gamePlay().SpawnFromStart();
    game.gamePlay().LetsGo();
    game.Step(5);
    DieAndWaitForButtons();
    EXPECT_TRUE(death().reviveBtn->activeSelf());
}

TEST_F(DeathScreen, ARewardedAdClosedEarlyRevivesNothingAndTheButtonsStay) {
    DieAndWaitForButtons();
    ASSERT_TRUE(Press("revive"));
    game.Step(30);
    ASSERT_TRUE(network()->showing());
    ASSERT_TRUE(Press("ad-close"));
    // Five seconds in which a revive that came late would still show up.
    game.Step(300);
    EXPECT_TRUE(player().dead());
    EXPECT_TRUE(death().btnsParent->activeSelf());
    EXPECT_EQ(death().reviveCount, 0);
    EXPECT_EQ(stats("revive").rewarded, 0);
}

TEST_F(DeathScreen, ARemoteAllowanceOfNoneHidesTheReviveFromTheFirstDeath) {
    VELD::GameConfig::SetReviveableCount(0);
    DieAndWaitForButtons();
    EXPECT_FALSE(death().reviveBtn->activeSelf());
}

TEST_F(DeathScreen, PlayAgainAsksForAnInterstitialOnlyPastTheSpacingAndStartsANewRun) {
    DieAndWaitForButtons();
    // Makes sure the clock is still below the spacing, since otherwise an interstitial would be
    // due and the next checks would mean nothing.
    ASSERT_LT(game.runtime().time().time(), VELD::GameConfig::IntersDelay());
    ASSERT_TRUE(Press("playagain"));
    EXPECT_FALSE(network()->showing()) << "too soon after start-up for an interstitial";
    EXPECT_EQ(stats("interstitial").requests, 0);
    ASSERT_TRUE(StepUntil([&] { return !death().gameObject().activeSelf(); }));
    EXPECT_EQ(game.gamePlay().currentRoomId, 0);
    EXPECT_EQ(ScreenOnTop(), "home");
    EXPECT_EQ(GameManager::instance()->rateGame().checks(), 1) << "the rating prompt is asked after a new run";

    game.gamePlay().LetsGo();
    // 2400 frames are 40 s, just over the default spacing of 39 s.
    game.Step(60 * 40);  // past the spacing
    DieAndWaitForButtons();
    ASSERT_TRUE(Press("playagain"));
    EXPECT_EQ(stats("interstitial").requests, 1);
    ASSERT_TRUE(network()->showing());
    WatchAdToTheEnd();
    ASSERT_TRUE(StepUntil([&] { return ScreenOnTop() == "home"; }));
}

class DeathScreenWithoutAds : public RunScreens {
protected:
    // Replaces the fixture's own set-up so that the ad settings file is written before the run
    // starts and rewarded ads find no fill from the beginning.
    void SetUp() override {
        std::ofstream(game.dataDir() + "/ads.json") << R"({"rewarded": "no-fill"})";
        StartRun();
    }
};

TEST_F(DeathScreenWithoutAds, NoFillHidesTheReviveOffer) {
    DieAndWaitForButtons();
    EXPECT_FALSE(death().reviveBtn->activeSelf());
    EXPECT_TRUE(Press("playagain"));
}
