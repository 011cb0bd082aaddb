#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioTestSupport.h"
#include "engine/audio/MixerBackend.h"
#include "engine/audio/MixerLibrary.h"

// The real mixer on SDL's dummy driver: no sound card, but the same chunks,
// channels and effects as on a phone.
TEST(MixerBackend, PlaysPansAndStopsOnTheDummyDriver) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    // The mixer is opened at run time: a wrong name or a missing entry point shows here, not as silence.
    ASSERT_NE(eng::MixerLibrary::Open(&error), nullptr) << error;
    auto backend = eng::MixerBackend::Open({22050, 512, 2, 4}, &error);
    if (!backend) GTEST_SKIP() << "no dummy audio driver: " << error;
    eng::AudioDevice device(std::move(backend));
    EXPECT_FALSE(device.silent());
    const auto clip = std::make_shared<eng::AudioClip>(
        "sounds/beep", eng::SoundRecipeReader::Read(nlohmann::json::parse(R"({"duration": 3,
            "layers": [{"source": {"type": "sine", "frequency": 440}}]})"),
                                                    "beep.json"));
    eng::VoiceSettings settings;
    settings.volume = 0.5f;
    settings.pan = -0.7f;
    settings.offset = 1.0;
    const auto first = device.Play(clip, settings);
    settings.loop = true;
    const auto second = device.Play(clip, settings);
    const auto third = device.Play(clip, settings);
    ASSERT_NE(first, 0u);
    EXPECT_TRUE(clip->prepared()) << "synthesised for its first play";
    EXPECT_NE(third, 0u) << "the pool grew";
    EXPECT_EQ(device.backend().channelCount(), 4);
    device.SetVoiceMix(second, 1.0f, 0.3f);
    device.Update(0.01);
    EXPECT_TRUE(device.IsActive(first) && device.IsActive(second));
    device.Pause(second);
    device.Stop(first);
    device.Update(0.01);
    EXPECT_FALSE(device.IsActive(first));
    EXPECT_TRUE(device.IsPaused(second));
    device.StopAll();
    EXPECT_TRUE(device.voices().empty());
    EXPECT_EQ(device.StartCount("sounds/beep"), 3);
}
