#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/input/KeyButtons.h"
#include "engine/services/LocalAdNetwork.h"
#include "engine/storage/Storage.h"
#include "game/player/Player.h"
#include "game/services/MAXManager.h"
#include "game/ui/ConsentUI.h"
#include "game/ui/PepsiUI.h"
#include "game/ui/PlayText.h"
#include "game/ui/ScreenOnTop.h"
#include "game/world/GamePlay.h"
#include "support/TestGame.h"

// The shipped play scene with a run under way, for the screens around it.
// Ads come from the local network, answered at once (no executor); a test
// may write ads.json into the data folder before SetUp.
class RunScreens : public ::testing::Test {
protected:
    RunScreens() : game(GAME_CONTENT_DIR, 2) {}

    void SetUp() override { StartRun(); }
    void StartRun() {
        ConsentUI::AnswerIn(game.runtime().storage().settings(), true);
        ASSERT_TRUE(game.Start());
        game.Step(5);
        game.gamePlay().LetsGo();
        game.Step(5);
    }
    Player& player() { return *game.gamePlay().player; }
    PepsiUI& death() { return *game.gamePlay().pepsiUI; }
    eng::LocalAdNetwork* network() { return eng::LocalAdNetwork::Current(); }
    VELD::AdStats stats(const std::string& placement) {
        auto* manager = game.runtime().FindObjectOfType<VELD::MAXManager>(true);
        return manager ? manager->stats()[placement] : VELD::AdStats{};
    }
    // Steps until the condition holds (at most `limit` frames); false if it never did.
    template <class F>
    bool StepUntil(F condition, int limit = 3000) {
        for (int i = 0; i < limit; ++i) {
            if (condition()) return true;
            game.Step();
        }
        return condition();
    }
    bool Press(const std::string& name) { return eng::KeyButtons::Press(name); }
    // Dies and waits for the death screen's buttons.
    void DieAndWaitForButtons(EMonster killer = EMonster::BoneFire) {
        player().Ded(killer);
        ASSERT_EQ(ScreenOnTop(), "death");
        ASSERT_TRUE(StepUntil([&] { return death().btnsParent->activeSelf(); }));
    }
    // The ad card shown to its end, then closed.
    void WatchAdToTheEnd() {
        ASSERT_TRUE(network() && network()->showing());
        ASSERT_TRUE(StepUntil([&] { return network()->showing()->completed; }));
        ASSERT_TRUE(Press("ad-close"));
        game.Step();
    }

    TestGame game;
};
