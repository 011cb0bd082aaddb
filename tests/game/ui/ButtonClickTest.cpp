/*
 * Checks which sound a pressed button starts: the standard click from the sound manager, or the
 * button's own clip once one is set. Starts are counted per clip name on the audio device, before
 * and after each press.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioDevice.h"
#include "game/audio/SoundManager.h"
#include "game/ui/ButtonClick.h"
#include "game/ui/UiAnimationTypes.h"
#include "support/TestGame.h"

TEST(ButtonClick, ClicksPlayTheButtonsClipOrTheStandardClick) {
    TestGame game{GAME_CONTENT_DIR};
    RegisterUiAnimationTypes();
    ASSERT_TRUE(game.Start());
    SoundManager* sound = SoundManager::instance();
    ASSERT_NE(sound, nullptr);
    const eng::ClipAsset own = game.gamePlay().data().playerFootSteps.at(0);
    const std::string standard = sound->clickClip.name();
    // With equal names both counters would be one and the same, and the checks below could not
    // tell the clips apart.
    ASSERT_NE(own.name(), standard);
    const eng::AudioDevice& device = eng::AudioDevice::Current();

    eng::GameObject& object = game.runtime().CreateObject("Button");
    eng::Button& button = object.AddComponent<eng::Button>();
    ButtonClick& click = object.AddComponent<ButtonClick>();
    int clicks = device.StartCount(standard);
    button.Press();
    // The increment also moves the baseline, so the later check can show that the standard click
    // did not start again.
    EXPECT_EQ(device.StartCount(standard), ++clicks);

    click.sfxClip = own;
    const int ownBefore = device.StartCount(own.name());
    button.Press();
    EXPECT_EQ(device.StartCount(own.name()), ownBefore + 1);
    EXPECT_EQ(device.StartCount(standard), clicks);

    // Two separate reasons for silence: first a disabled component on a working button, then an
    // enabled component on a button that is not interactable.
    click.SetEnabled(false);
    button.Press();
    button.interactable = false;
    click.SetEnabled(true);
    button.Press();
    EXPECT_EQ(device.StartCount(own.name()), ownBefore + 1) << "silent while disabled or for an inert button";
}
