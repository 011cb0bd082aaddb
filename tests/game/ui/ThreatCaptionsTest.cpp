/*
 * Checks that ThreatCaptions puts the loudest warning sound into words, with the side it comes
 * from, and only while its setting is on. The tests play real clips at positions measured from the
 * audio listener, step one frame and read the caption.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "game/audio/SoundManager.h"
#include "game/ui/ThreatCaptions.h"
#include "game/world/GamePlay.h"
#include "support/TestGame.h"

namespace {

class Captions : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Start());
        g = &game.gamePlay();
        g->LetsGo();
        game.Step();
        captions = game.runtime().FindObjectOfType<ThreatCaptions>();
        ASSERT_NE(captions, nullptr);
        ear = eng::AudioListener::main()->transform().position().xy();
    }
    // Takes a pointer to a GameData member, so a test names the clip and the lookup happens here.
    // The source is returned so that the test can stop it.
    eng::AudioSource* Play(const eng::ClipAsset GameData::*clip, eng::Vec2 at) {
        return SoundManager::instance()->PlaySfxAPosition(g->data().*clip, at, 1, true, 70, 0);
    }
    TestGame game{GAME_CONTENT_DIR, 5};
    GamePlay* g = nullptr;
    ThreatCaptions* captions = nullptr;
    eng::Vec2 ear;
};

}  // namespace

TEST_F(Captions, NameTheLoudestWarningAndItsSideWhileTheSettingIsOn) {
    game.Step();
    EXPECT_EQ(captions->shown(), "") << "nothing warns yet";
    // The offset is horizontal from the listener: negative is left, positive is right, and 0.5 is
    // too close to the middle for a side to be named.
    struct Case {
        float aside;
        const char* line;
    } cases[] = {
        {-30, "[a roar rushing closer, from the left]"},
        {25, "[a roar rushing closer, from the right]"},
        {0.5f, "[a roar rushing closer]"},
    };
    for (const Case& c : cases) {
        eng::AudioSource* source = Play(&GameData::rushMove, ear + eng::Vec2{c.aside, 0});
        ASSERT_NE(source, nullptr);
        game.Step();
        EXPECT_EQ(captions->shown(), c.line) << c.aside;
        EXPECT_EQ(captions->text->text, c.line);
        source->Stop();
        game.Step();
        EXPECT_EQ(captions->shown(), "") << "gone with the sound";
    }

    // Both warnings sound at once, and the one 3 units away drowns the one 60 away, though it was
    // started second.
    eng::AudioSource* far = Play(&GameData::rushMove, ear + eng::Vec2{-60, 0});
    eng::AudioSource* near = Play(&GameData::rushShow, ear + eng::Vec2{3, 0});
    game.Step();
    EXPECT_EQ(captions->shown(), "[a howl tearing through the room, from the right]") << "the louder one";
    ThreatCaptions::SetEnabledInSettings(false);
    game.Step();
    EXPECT_EQ(captions->shown(), "") << "switched off";
    // Both sources are still playing, so the caption must return without a new sound.
    ThreatCaptions::SetEnabledInSettings(true);
    game.Step();
    EXPECT_NE(captions->shown(), "");
    far->Stop();
    near->Stop();
}
