/*
 * Covers the settings panel in its two roles, plain settings at home and pause screen in a run,
 * together with the interruption guard and the size of touch targets. The panel tests press
 * buttons by name and then read the top screen, the time scale and the stored settings. Pausing
 * sets the time scale to 0, so whatever must still move, such as the fade on the way home, has to
 * run on real time. The size check is separate: it starts its own game at two phone resolutions
 * and measures every button under the UI root.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/ChangeSceneEffect.h"
#include "game/ui/JoystickLayout.h"
#include "game/ui/OnOffSetting.h"
#include "game/ui/PauseOnInterrupt.h"
#include "game/ui/RunScreens.h"
#include "game/ui/SettingsUI.h"
#include "game/world/GameManager.h"
#include "game/world/Room.h"

namespace {

class SettingsPanel : public RunScreens {
protected:
    SettingsUI& settings() { return *game.gamePlay().settingsUI; }
    // Leaves room 0, where the panel would not pause. The next room must have been spawned before
    // GoToNextRoom, so that is asserted first.
    void IntoTheNextRoom() {
        GamePlay& gamePlay = game.gamePlay();
        ASSERT_TRUE(gamePlay.CheckNextRoomSpawned(0));
        gamePlay.GoToNextRoom();
        game.Step(2);
    }
    int CountProfileSaves() {
        GameManager* manager = GameManager::instance();
        // Passes the manager's change events on with a callback that does nothing but count. Call
        // it before the action under test, as earlier saves are not counted.
        manager->userData().Wire({&manager->onCoinChanged, &manager->onVitaminChanged, &manager->onLockpickChanged,
                                  &manager->onFlashlightChanged, [this](const UserData&) { ++saves; }});
        return saves;
    }
    int saves = 0;
};

}  // namespace

TEST_F(SettingsPanel, AtHomeItIsTheSettingsAndDoesNotPause) {
    ASSERT_TRUE(Press("settings"));
    EXPECT_EQ(ScreenOnTop(), "settings");
    EXPECT_EQ(settings().labelText->text, "SETTINGS");
    EXPECT_FALSE(settings().homeBtn->activeSelf());
    EXPECT_EQ(game.runtime().time().timeScale(), 1);
}

TEST_F(SettingsPanel, InARunItPausesGameTimeWhileItsFadeRunsInRealTime) {
    IntoTheNextRoom();
    ASSERT_TRUE(Press("settings"));
    EXPECT_EQ(ScreenOnTop(), "paused");
    EXPECT_EQ(settings().labelText->text, "PAUSED");
    EXPECT_TRUE(settings().homeBtn->activeSelf());
    const double before = game.runtime().time().time();
    game.Step(30);
    EXPECT_EQ(game.runtime().time().time(), before) << "game time stands still";

    ASSERT_TRUE(Press("home"));
    auto* fade = game.runtime().FindObjectOfType<ChangeSceneEffect>(true);
    ASSERT_NE(fade, nullptr);
    game.Step(30);
    EXPECT_TRUE(fade->playing());
    // Game time has a scale of 0 here, so the alpha can only have grown in real time. A fade on
    // game time would never end, and the player would be stuck in the pause.
    EXPECT_GT(fade->image->color.a, 0.3f) << "the fade moves while the game is paused";
    ASSERT_TRUE(StepUntil([&] { return !fade->playing(); }, 400));
    EXPECT_EQ(game.gamePlay().currentRoomId, 0);
    EXPECT_EQ(ScreenOnTop(), "home");
    EXPECT_EQ(game.runtime().time().timeScale(), 1) << "leaving the panel restores time";
}

TEST_F(SettingsPanel, ClosingTheGamesOwnSwitchesStoresThem) {
    ASSERT_TRUE(Press("settings"));
    // Each switch is pressed once from its starting state, and the last column is the value
    // expected in storage afterwards.
    const struct {
        const char* button;
        const char* key;
        int stored;
    } cases[] = {
        {"sfx", "sfx", 1},  // stored inverted: 1 is off
        {"music", "music", 1},
        {"vibration", "vibration", 1},
        {"reduce-flashing", "reduce_flashing", 1},
        {"captions", "captions", 0},            // on until switched off, as the captions themselves read it
        {"analytics", "consent_analytics", 0},  // was accepted for these tests
        {"joystick-side", "joystick_side", 1},
        {"joystick-size", "joystick_size", 2},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Press(c.button)) << c.button;
        // The default of -1 tells a missing key from a stored 0, which two of the rows expect. The
        // key is read while the panel is still open, so each press has to store at once.
        EXPECT_EQ(game.runtime().storage().settings().GetInt(c.key, -1), c.stored) << c.button;
    }
    ASSERT_TRUE(Press("close"));
    EXPECT_EQ(ScreenOnTop(), "play");
    auto* layout = game.runtime().FindObjectOfType<JoystickLayout>(true);
    ASSERT_NE(layout, nullptr);
    // An anchor of 1 is the right edge of the parent, so closing the panel has applied the new
    // side to the live layout and not just to storage.
    EXPECT_EQ(layout->area->anchorMin.x, 1) << "the joystick moved to the right";
}

TEST_F(SettingsPanel, LosingFocusMidRunPausesAndSavesAndAtHomeOnlySaves) {
    CountProfileSaves();
    auto* guard = game.runtime().FindObjectOfType<PauseOnInterrupt>(true);
    ASSERT_NE(guard, nullptr);
    // At home (room 0, before the play button) nothing is paused.
    game.gamePlay().SpawnFromStart();
    // Handing the event straight to the guard tests it alone; the second interruption goes through
    // the input system instead.
    guard->Handle(eng::AppLifecycle::Background);
    EXPECT_EQ(ScreenOnTop(), "home");
    EXPECT_EQ(saves, 1);

    game.gamePlay().LetsGo();
    // The scripted event must lie in a frame still to come, so it is set for the next one, and the
    // two steps below carry the game past it.
    const int64_t next = game.runtime().time().frameCount() + 1;
    eng::InputScriptError error;
    auto script = eng::InputScript::Parse("at " + std::to_string(next) + " event focus-lost\n", "s", &error);
    ASSERT_TRUE(script);
    game.systems().input.SetScript(*script);
    game.Step(2);
    EXPECT_EQ(ScreenOnTop(), "paused") << "even in room 0 once the run is under way";
    // One save for each interruption: the first at home, the second in the run. LetsGo adds none.
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(game.runtime().time().timeScale(), 0);
    guard->Handle(eng::AppLifecycle::FocusGained);
    EXPECT_EQ(ScreenOnTop(), "paused") << "coming back leaves the pause to the player";
}

// Every control a finger presses is at least 48 dp across on a phone
// (a phone held in landscape is about 360 dp high).
class TouchTargets : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(TouchTargets, EveryButtonIsAtLeast48dpOnAPhoneSizedScreen) {
    const auto [width, height] = GetParam();
    TestGame game(GAME_CONTENT_DIR, 2, width, height);
    ASSERT_TRUE(game.Start());
    game.Step(2);
    // Scales 48 dp from a 360 dp high screen to pixels: about 98.7 at a height of 740 and 144 at
    // 1080.
    const float minimum = 48.0f * float(height) / 360.0f;
    int checked = 0;
    std::vector<eng::Button*> buttons;
    // The death screen itself takes a tap anywhere: it fills the screen.
    game.runtime().activeScene()->FindRoot("UI")->GetComponentsInChildren(buttons, true);
    for (eng::Button* button : buttons) {
        auto* rect = button->gameObject().GetComponent<eng::RectTransform>();
        if (!rect) continue;
        const eng::UiRect r = rect->rect();
        eng::Vec2 a, b;
        // Converts two opposite corners to screen pixels, so the canvas scale is included. The
        // absolute differences below make the result independent of which way an axis runs.
        ASSERT_TRUE(rect->LocalToScreenPoint(r.min, &a) && rect->LocalToScreenPoint(r.min + r.size, &b));
        const float w = std::fabs(b.x - a.x), h = std::fabs(b.y - a.y);
        // The smaller side decides, as a wide but flat button is still hard to hit. Half a pixel
        // is allowed for rounding.
        EXPECT_GE(std::min(w, h), minimum - 0.5f) << button->gameObject().name << " " << w << "x" << h;
        ++checked;
    }
    // Without this the test would pass if the search found no buttons at all.
    EXPECT_GT(checked, 30);
}

INSTANTIATE_TEST_SUITE_P(PhoneScreens, TouchTargets, ::testing::Values(std::pair{1600, 740}, std::pair{2340, 1080}));
