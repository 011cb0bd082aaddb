/*
 * Checks that sources start, place, pause and stop their sounds on the current audio device, with
 * no sound card. A scene test makes sources on a runtime, calls them, steps whole frames and then
 * reads the device's books: start counts, live voices, volume and pan. Some effects show at once,
 * such as a stop, while placing a sound and following a fade need a frame to run. The last two
 * tests use no scene and talk to the device itself.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTestSupport.h"
#include "engine/audio/AudioTypes.h"
#include "engine/scene/Runtime.h"
#include "support/ContentFolder.h"

using eng::AudioSource;
using eng::GameObject;

namespace {

// A headless runtime with the audio step wired as the app wires it, a
// listener at the origin and a silent device that keeps the books.
class AudioScene : public ::testing::Test {
protected:
    AudioScene() {
        eng::RegisterAudioTypes();
        runtime.AddSystem(eng::FrameStage::Audio, &system);
        GameObject& camera = runtime.CreateObject("Camera");
        camera.AddComponent<eng::AudioListener>();
        listener = &camera;
    }
    // The runtime was given a bare pointer to system, and system, declared after the runtime, is
    // destroyed before it. Removing it here keeps the runtime from holding a dead pointer while it
    // shuts down.
    ~AudioScene() override { runtime.RemoveSystem(&system); }

    // Names the clip after the object: Source("door", 0.5) plays "sounds/door", the key that
    // StartCount and VoiceOf look up. Use a fresh name for each source in a test, or their voices
    // and counts mix.
    AudioSource& Source(const std::string& name, double clipSeconds, eng::Vec3 at = {}) {
        GameObject& object = runtime.CreateObject(name);
        object.transform().localPosition = at;
        AudioSource& source = object.AddComponent<AudioSource>();
        source.clip = eng::ClipAsset(ClipOfSeconds("sounds/" + name, clipSeconds));
        return source;
    }
    // A frame is 1/60 s before the time scale, so 25 frames give 25/60, about 0.417 s.
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            runtime.Step(0);
    }
    // Returns a copy of the first voice playing the clip, or null if there is none. The copy lives
    // in one static slot: it does not follow later frames, and the next successful call overwrites
    // it, so keep a value, not the pointer, to compare two moments.
    const eng::AudioDevice::VoiceInfo* VoiceOf(const std::string& clip) {
        static eng::AudioDevice::VoiceInfo found;
        for (const auto& v : audio.device().voices()) {
            if (v.clip == clip) return &(found = v);
        }
        return nullptr;
    }

    // Declared first and so destroyed last: the device stays installed while the runtime and its
    // sources are torn down.
    SilentAudio audio;
    ContentFolder content;
    eng::Runtime runtime{{content.Root(), "", 1600, 740, true, 1}};
    eng::AudioSystem system;
    GameObject* listener = nullptr;
};

}  // namespace

TEST_F(AudioScene, PlayCountsEachStartAndANonLoopingClipEnds) {
    AudioSource& door = Source("door", 0.5);
    door.Play();
    door.Play();  // restarts: still one sound
    EXPECT_EQ(audio.device().StartCount("sounds/door"), 2);
    EXPECT_EQ(audio.device().voices().size(), 1u);
    EXPECT_TRUE(door.isPlaying());
    Frames(25);  // 0.42 s
    EXPECT_TRUE(door.isPlaying());
    EXPECT_NEAR(door.playbackTime(), 25.0 / 60, 1e-3);
    // 35 frames in all are 0.583 s, past the 0.5 s clip.
    Frames(10);
    EXPECT_FALSE(door.isPlaying()) << "ended after its length";
    EXPECT_TRUE(audio.device().voices().empty()) << "its channel was freed";
}

TEST_F(AudioScene, ALoopKeepsPlayingAndStartsWhereTimeSays) {
    AudioSource& rain = Source("rain", 0.5);
    rain.loop = true;
    rain.time = 0.25f;
    rain.Play();
    Frames(120);
    EXPECT_TRUE(rain.isPlaying());
    EXPECT_EQ(audio.device().StartCount("sounds/rain"), 1) << "looping is not restarting";
    // 120 frames are 2 s, and 2.25 s from the clip's start wraps to 0.25 s within a 0.5 s loop.
    EXPECT_NEAR(rain.playbackTime(), std::fmod(0.25 + 2.0, 0.5), 1e-3);
    rain.Stop();
    EXPECT_FALSE(rain.isPlaying());
    EXPECT_TRUE(audio.device().voices().empty());
}

TEST_F(AudioScene, PlayDelayedWaitsInGameTime) {
    AudioSource& thunder = Source("thunder", 2);
    runtime.time().SetTimeScale(0.5f);
    Frames(1);
    thunder.PlayDelayed(0.5f);
    EXPECT_TRUE(thunder.isPlaying()) << "a pending play counts as playing";
    Frames(59);  // 59 frames at half speed: 0.49 s of game time
    EXPECT_EQ(audio.device().StartCount("sounds/thunder"), 0);
    // 61 frames at half speed are 0.508 s of game time, just past the 0.5 s delay. In real time
    // the delay would have run out after 30 frames.
    Frames(2);
    EXPECT_EQ(audio.device().StartCount("sounds/thunder"), 1);

    AudioSource& late = Source("late", 1);
    late.PlayDelayed(0.2f);
    late.Stop();
    // 60 half-speed frames are 0.5 s, well past the 0.2 s delay, so a play that was still pending
    // would have shown.
    Frames(60);
    EXPECT_EQ(audio.device().StartCount("sounds/late"), 0) << "Stop cancels a delayed play";
}

// One position with its expected result. The volume is a factor on the source's own volume, so the
// test multiplies it by 0.8; the pan is compared as it stands.
struct PlaceCase {
    eng::Vec3 at;
    float spatialBlend;
    float volume, pan;
};

TEST_F(AudioScene, PositionalVolumeFallsWithDistanceAndPanFollowsTheSide) {
    // The numbers follow two straight lines. Volume is full up to distance 1 and reaches zero at
    // 24: at 12.5 it is (24 - 12.5) / 23 = 0.5. Pan is 0.8 * x / 12, held within -0.8..0.8, so x =
    // -6 gives -0.4. The blend mixes that with a flat sound of volume 1 and pan 0: half of each at
    // 12.5 gives 0.75 and 0.4.
    const PlaceCase cases[] = {
        {{0, 0}, 1, 1, 0},
        {{0.8f, 0}, 1, 1, 0.8f * 0.8f / 12},  // inside minDistance: full
        {{12.5f, 0}, 1, 0.5f, 0.8f},
        {{-6, 0}, 1, 1 - 5.0f / 23, -0.4f},
        {{0, -12.5f}, 1, 0.5f, 0},
        {{24, 0}, 1, 0, 0.8f},
        {{40, 0}, 1, 0, 0.8f},
        {{12.5f, 0}, 0, 1, 0},  // flat
        {{12.5f, 0}, 0.5f, 0.75f, 0.4f},
    };
    int i = 0;
    for (const PlaceCase& c : cases) {
        AudioSource& s = Source("place" + std::to_string(i), 10, c.at);
        s.volume = 0.8f;
        s.spatialBlend = c.spatialBlend;
        s.loop = true;
        s.Play();
        Frames(1);
        const auto* v = VoiceOf("sounds/place" + std::to_string(i));
        // Stops the test here, since the next lines read through the pointer.
        ASSERT_NE(v, nullptr);
        EXPECT_NEAR(v->volume, 0.8f * c.volume, 1e-4f) << "case " << i;
        EXPECT_NEAR(v->pan, c.pan, 1e-4f) << "case " << i;
        s.Stop();
        ++i;
    }
}

TEST_F(AudioScene, PositionalSoundsFollowTheListenerEveryFrame) {
    AudioSource& monster = Source("monster", 10, {6, 0});
    monster.spatialBlend = 1;
    monster.Play();
    Frames(1);
    // Copied out as a number because the next VoiceOf call reuses the same slot. At distance 6 it
    // is 1 - 5/23, about 0.78.
    const float before = VoiceOf("sounds/monster")->volume;
    listener->transform().localPosition = {6, 0, -10};  // the camera's depth does not count
    Frames(1);
    EXPECT_LT(before, 1.0f);
    EXPECT_FLOAT_EQ(VoiceOf("sounds/monster")->volume, 1.0f);
    EXPECT_FLOAT_EQ(VoiceOf("sounds/monster")->pan, 0.0f);
    monster.volume = 0.25f;  // a fade is just a changing volume
    Frames(1);
    EXPECT_FLOAT_EQ(VoiceOf("sounds/monster")->volume, 0.25f);
}

TEST_F(AudioScene, ASourceStopsWhenItsObjectIsDisabledOrDestroyed) {
    AudioSource& hum = Source("hum", 5);
    hum.loop = true;
    hum.Play();
    AudioSource& buzz = Source("buzz", 5);
    buzz.loop = true;
    buzz.Play();
    Frames(1);
    ASSERT_EQ(audio.device().voices().size(), 2u);
    // The voice must be gone as soon as the object is disabled, with no frame in between. The
    // destroyed source below is checked after one frame.
    hum.gameObject().SetActive(false);
    EXPECT_EQ(VoiceOf("sounds/hum"), nullptr);
    hum.Play();
    EXPECT_EQ(audio.device().StartCount("sounds/hum"), 1) << "a disabled source does not play";
    runtime.Destroy(&buzz.gameObject());
    Frames(1);
    EXPECT_TRUE(audio.device().voices().empty());
}

TEST_F(AudioScene, PlayOnAwakePausesAndGroupVolumes) {
    GameObject& object = runtime.CreateObject("Music");
    // Disabled before the component is added, so that the clip and playOnAwake are set by the time
    // SetActive(true) enables the source.
    object.SetActive(false);
    AudioSource& music = object.AddComponent<AudioSource>();
    music.clip = eng::ClipAsset(ClipOfSeconds("sounds/ambience", 1));
    music.playOnAwake = true;
    music.group = eng::AudioGroup::Music;
    object.SetActive(true);
    EXPECT_TRUE(music.isPlaying()) << "played when enabled";

    audio.device().SetGroupVolume(eng::AudioGroup::Music, 0.5f);
    // A different value for the other group, so a voice scaled by the wrong group would not come
    // out at 0.5.
    audio.device().SetGroupVolume(eng::AudioGroup::Sfx, 0.1f);
    Frames(1);
    const auto* v = VoiceOf("sounds/ambience");
    ASSERT_NE(v, nullptr);
    EXPECT_FLOAT_EQ(v->volume, 1.0f) << "the voice's own volume";
    // The backend hears the group's master volume on top.
    bool halved = false;
    // The test does not know which channel the voice got, so it searches them all. Exact
    // comparison works because 1 * 0.5 has no rounding.
    for (int ch = 0; ch < audio.backend().channelCount(); ++ch)
        halved = halved || audio.backend().volumeOf(ch) == 0.5f;
    EXPECT_TRUE(halved);

    music.Pause();
    EXPECT_FALSE(music.isPlaying());
    Frames(120);  // longer than the clip: a paused sound does not run out
    music.UnPause();
    EXPECT_TRUE(music.isPlaying());
    // One frame ran before the pause, so 61 more pass the end of the 1 s clip.
    Frames(61);
    EXPECT_FALSE(music.isPlaying());
}

TEST_F(AudioScene, OneShotsPlayAlongsideAndStopWithTheSource) {
    AudioSource& player = Source("player", 5);
    player.loop = true;
    player.Play();
    const eng::ClipAsset hit(ClipOfSeconds("sounds/hit", 0.2));
    player.PlayOneShot(hit, 0.5f);
    player.PlayOneShot(hit, 0.5f);
    Frames(1);
    EXPECT_EQ(audio.device().voices().size(), 3u);
    EXPECT_FLOAT_EQ(VoiceOf("sounds/hit")->volume, 0.5f);
    // With the frame above, 16 frames are 0.267 s, longer than the 0.2 s hits.
    Frames(15);
    EXPECT_EQ(audio.device().voices().size(), 1u) << "the one-shots ended, the loop goes on";
    player.PlayOneShot(hit);
    player.Stop();
    EXPECT_TRUE(audio.device().voices().empty());
}

// Starts with two channels and a cap of three. The third sound makes the pool grow; the fourth, at
// 0.7, takes the channel of the one at 0.2. The fifth, at 0.1, is below the quietest left, 0.5, so
// it gets id 0 and is not counted as a start.
TEST(AudioDevice, AFullDeviceGrowsThenGivesTheQuietestChannelUp) {
    SilentAudio audio(2, 3);
    eng::AudioDevice& device = audio.device();
    const auto clip = ClipOfSeconds("sounds/x", 5);
    auto play = [&](float volume) {
        eng::VoiceSettings s;
        s.volume = volume;
        return device.Play(clip, s);
    };
    const auto loud = play(0.9f), quiet = play(0.2f), middle = play(0.5f);
    EXPECT_EQ(audio.backend().channelCount(), 3) << "grew to its cap";
    const auto louder = play(0.7f);
    EXPECT_TRUE(device.IsActive(loud) && device.IsActive(middle) && device.IsActive(louder));
    EXPECT_FALSE(device.IsActive(quiet)) << "the quietest gave its channel up";
    EXPECT_EQ(play(0.1f), 0u) << "a sound quieter than all others waits for no one";
    EXPECT_EQ(device.stolenCount(), 1);
    EXPECT_EQ(device.droppedCount(), 1);
    EXPECT_EQ(device.StartCount("sounds/x"), 4);
}

TEST(AudioDevice, OpeningSilentNeedsNoSoundCard) {
    const auto device = eng::AudioDevice::Open({.silent = true});
    EXPECT_TRUE(device->silent());
    // No SilentAudio is alive here, and its destructor sets the current device to null, so this
    // asks Current() with no test device installed.
    EXPECT_EQ(eng::AudioDevice::Current().StartCount("anything"), 0) << "a fallback device always answers";
}
