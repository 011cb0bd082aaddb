/*
 * Runs the sound manager inside a started game and checks its settings, its pool of effect sources
 * and its background music. Effects borrow sources from the pool, which grows with the overlap,
 * while music plays on a separate source. Tests step the game by frames, 60 to a second, so that
 * fades and loops can run, and read the outcome from the sources or from the audio device's count
 * of starts per clip.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioDevice.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Storage.h"
#include "game/audio/SoundManager.h"
#include "support/TestGame.h"

namespace {

class Sound : public ::testing::Test {
protected:
    // The manager is fetched after Start() has succeeded. A failed assertion here makes gtest skip
    // the test body, so tests can use `sound` without checking it again.
    void SetUp() override {
        ASSERT_TRUE(game.Start());
        sound = SoundManager::instance();
        ASSERT_NE(sound, nullptr);
        clip = game.gamePlay().data().playerFootSteps.at(0);
    }
    TestGame game{GAME_CONTENT_DIR};
    SoundManager* sound = nullptr;
    eng::ClipAsset clip;
};

}  // namespace

TEST_F(Sound, AFreshInstallHasEverythingOnAndChoicesSurviveARestart) {
    EXPECT_TRUE(sound->music());
    EXPECT_TRUE(sound->sfx());
    EXPECT_TRUE(sound->vibration());
    sound->SetSfx(false);
    sound->SetVibration(false);
    // The changed settings have to be on disk before a second store can read them from the same
    // file.
    game.runtime().storage().Flush();  // as quitting does
    eng::KeyValueStore reopened(game.dataDir() + "/settings.json");
    reopened.Load();
    EXPECT_EQ(reopened.GetInt("sfx"), 1) << "stored inverted: 1 is off";
    EXPECT_EQ(reopened.GetInt("vibration"), 1);
    // Music was never switched off, and with the inverted storage 0 means on.
    EXPECT_EQ(reopened.GetInt("music"), 0);
}

TEST_F(Sound, EffectsOffPlayNothingAndReturnNone) {
    sound->SetSfx(false);
    // Counts are compared with an earlier reading, so any starts of this clip before the test do
    // not matter.
    const int before = eng::AudioDevice::Current().StartCount(clip.name());
    EXPECT_EQ(sound->PlaySfx(clip, 0, 1, false), nullptr);
    EXPECT_EQ(sound->PlayRndSfx({clip}), nullptr);
    EXPECT_EQ(eng::AudioDevice::Current().StartCount(clip.name()), before);
}

TEST_F(Sound, ThePoolGrowsToTheOverlapAndNoFurther) {
    const size_t start = sound->asPool.size();
    // Looping effects do not end by themselves, so five of them must hold five sources at the same
    // time.
    for (int i = 0; i < 5; ++i)
        ASSERT_NE(sound->PlaySfx(clip, 0, 0.8f, true), nullptr);
    const size_t grown = sound->asPool.size();
    EXPECT_GE(grown, 5u);
    // Stops the loops and frees their sources; without it the next five would overlap the first
    // five and the pool would have to grow.
    sound->ClearLoopSfxs();
    for (int i = 0; i < 5; ++i)
        sound->PlaySfx(clip, 0, 0.8f, true);
    EXPECT_EQ(sound->asPool.size(), grown) << "stopped sources are reused";
    EXPECT_GE(grown, start);
}

TEST_F(Sound, PositionalEffectsUseTheDefaultDistanceForZero) {
    // The fifth argument is the maximum distance: 0 selects the default of 24, and the 40 below is
    // taken as given.
    eng::AudioSource* near = sound->PlaySfxAPosition(clip, {3, -4}, 0.8f, false, 0, 0);
    ASSERT_NE(near, nullptr);
    EXPECT_FLOAT_EQ(near->maxDistance, 24);
    EXPECT_FLOAT_EQ(near->spatialBlend, 1);
    eng::AudioSource* far = sound->PlaySfxAPosition(clip, {3, -4}, 0.8f, false, 40, 0);
    EXPECT_FLOAT_EQ(far->maxDistance, 40);
}

TEST_F(Sound, APlaylistOfOneClipKeepsItLooping) {
    ASSERT_FALSE(sound->bgClips.empty());
    sound->PlayBGMusics({sound->bgClips[0]});
    // 90 frames are 1.5 seconds, well past the fade-in, so the volume should have settled at its
    // maximum.
    game.Step(90);
    ASSERT_TRUE(sound->bgSource);
    EXPECT_TRUE(sound->bgSource->isPlaying());
    EXPECT_TRUE(sound->bgSource->loop);
    EXPECT_NEAR(sound->bgSource->volume, sound->maxMusicVolume, 1e-5) << "faded in over 0.6 s";
    sound->SetMusic(false);
    // Switching music off lets go of the source at once, with no step in between.
    EXPECT_FALSE(sound->bgSource);
}

TEST_F(Sound, AOneClipPlaylistLoopsOnWithoutRestartingOrFading) {
    ASSERT_FALSE(sound->bgClips.empty());
    const eng::ClipAsset track = sound->bgClips[0];
    const float length = float(track->length());
    ASSERT_GT(length, 0);
    const int before = eng::AudioDevice::Current().StartCount(track.name());
    sound->PlayBGMusics({track});
    // One second, enough for the 0.6 s fade-in to finish, so that a lower volume seen later would
    // be a new fade.
    game.Step(60);
    ASSERT_TRUE(sound->bgSource);
    bool dipped = false;  // the volume left its level once it had faded in
    // Three and a half clip lengths cross the loop point at least three times; a clip of 2 seconds
    // takes 420 frames.
    for (int frame = 0; frame < int(3.5f * length * 60); ++frame) {
        game.Step();
        dipped = dipped || sound->bgSource->volume < sound->maxMusicVolume;
    }
    EXPECT_EQ(eng::AudioDevice::Current().StartCount(track.name()), before + 1) << "started once, looping since";
    EXPECT_FALSE(dipped);
    EXPECT_TRUE(sound->bgSource->isPlaying());
}

// The music keeps a source of its own: a run set-up, which stops the pool's
// looping effects, leaves it playing, and no effect is ever played on it.
TEST_F(Sound, TheMusicHasASourceOfItsOwnOutsideThePool) {
    sound->PlayBGMusics(sound->bgClips);
    game.Step(90);
    ASSERT_TRUE(sound->bgSource);
    // A plain pointer used to compare identity and to check that this same source is still playing
    // after the new run.
    eng::AudioSource* music = sound->bgSource.get();
    for (const auto& pooled : sound->asPool)
        EXPECT_NE(pooled.get(), music);
    game.gamePlay().SpawnFromStart();
    game.Step();
    EXPECT_TRUE(music->isPlaying()) << "a new run leaves the music on";
    for (int i = 0; i < 6; ++i)
        EXPECT_NE(sound->PlaySfx(clip, 0, 0.8f, false), music);
    EXPECT_EQ(music->group, eng::AudioGroup::Music);
}
