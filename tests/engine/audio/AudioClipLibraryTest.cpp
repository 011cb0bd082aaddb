/*
 * Loads sound clips from a temporary content folder and checks three kinds of result: a usable
 * clip, a LoadError, or silence with a warning. JSON recipes are checked on loading, and their
 * samples are made when first asked for; a missing clip or a bad recipe stops the load. A sound
 * file that cannot be decoded does not: it becomes a short silent clip and one log line. Prefabs
 * and clip lists reach the same library, so they share its clips and pass on its errors.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTypes.h"
#include "engine/audio/ClipAsset.h"
#include "engine/core/Log.h"
#include "engine/scene/AssetLibrary.h"
#include "support/ContentFolder.h"

namespace {

// A 16-bit mono WAV of a square wave.
std::string SmallWav(int rate, int samples) {
    std::string out;
    // Copies the number's bytes as they lie in memory; WAV wants the low byte first, so this
    // counts on a little-endian machine.
    auto u32 = [&](uint32_t v) { out.append(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.append(reinterpret_cast<const char*>(&v), 2); };
    out += "RIFF";
    // The size of all that follows this field: 44 bytes of header less the first 8, plus two bytes
    // a sample. 2205 samples give 36 + 4410 = 4446.
    u32(uint32_t(36 + samples * 2));
    out += "WAVEfmt ";
    u32(16);
    // Format 1 is plain PCM; the next value is the channel count.
    u16(1);
    u16(1);
    u32(uint32_t(rate));
    // Bytes per second, then bytes per sample frame and bits per sample; for 16-bit mono these are
    // rate * 2, 2 and 16.
    u32(uint32_t(rate * 2));
    u16(2);
    u16(16);
    out += "data";
    u32(uint32_t(samples * 2));
    for (int i = 0; i < samples; ++i)
        u16(uint16_t(int16_t((i / 50) % 2 ? 16000 : -16000)));
    return out;
}

class ClipLoading : public ::testing::Test {
protected:
    void SetUp() override {
        // The log is shared by the whole program: it is emptied so that tests can count lines, and
        // TearDown turns the echo on again for later tests.
        eng::Log::SetEcho(false);
        eng::Log::Clear();
        eng::RegisterAudioTypes();
    }
    void TearDown() override { eng::Log::SetEcho(true); }
    // Gives the message of a failed load, or an empty string if the load went through, so a search
    // in it then finds nothing and the check fails.
    std::string Error(const std::string& assetPath) {
        try {
            eng::AudioClipLibrary::Load(assets, assetPath);
        } catch (const eng::LoadError& e) {
            return e.what();
        }
        return "";
    }
    ContentFolder content;
    eng::AssetLibrary assets{content.Root()};
};

}  // namespace

TEST_F(ClipLoading, RecipesAreCheckedAtLoadAndSynthesisedOnFirstUse) {
    content.Write("sounds/knock.json", R"({"duration": 0.4, "peak": 0.5,
        "layers": [{"source": {"type": "click", "width": 0.004}, "filters": [{"type": "lowpass", "cutoff": 300}]}]})");
    const auto clip = eng::AudioClipLibrary::Load(assets, "sounds/knock");
    EXPECT_EQ(clip->name(), "sounds/knock");
    EXPECT_NEAR(clip->length(), 0.4, 1e-4);
    // Has to stand before the call to samples(), which triggers the synthesis.
    EXPECT_FALSE(clip->prepared()) << "loading does not pay for synthesis";
    // 0.4 s at 22050 samples a second is 8820 samples.
    EXPECT_EQ(clip->samples().size(), size_t(0.4 * 22050));
    EXPECT_NEAR(clip->Peak(), 0.5f, 1e-6f);
    EXPECT_EQ(eng::AudioClipLibrary::Load(assets, "sounds/knock"), clip) << "made once, shared";

    // The same path with new contents: the clip kept from before, 0.4 s long, must not be returned
    // again.
    content.Write("sounds/knock.json", R"({"duration": 0.2, "layers": [{"source": {"type": "click"}}]})");
    EXPECT_NEAR(eng::AudioClipLibrary::Load(assets, "sounds/knock")->length(), 0.2, 1e-4) << "an edit is noticed";
}

TEST_F(ClipLoading, AMissingClipOrABrokenRecipeStopsTheLoad) {
    EXPECT_NE(Error("sounds/nowhere").find("missing sound clip \"sounds/nowhere\""), std::string::npos);
    content.Write("sounds/bad.json", R"({"duration": 0.4, "layers": [{"source": {"type": "noise"}, "gian": 2}]})");
    const std::string broken = Error("sounds/bad");
    // The message leads from the file to the layer to the misspelt key.
    EXPECT_NE(broken.find("sounds/bad.json: layers[0]: unknown key \"gian\""), std::string::npos) << broken;
    content.Write("sounds/cut.json", R"({"duration": 0.4, "layers": [{"sour)");
    EXPECT_NE(Error("sounds/cut").find("sounds/cut.json: not valid JSON"), std::string::npos);
    // A path that climbs out of the content folder is refused as such and not reported as a
    // missing clip.
    EXPECT_NE(Error("../secrets").find("not a path inside content/"), std::string::npos);
}

TEST_F(ClipLoading, AFieldNamesTheSceneFileObjectAndFieldOfABadClip) {
    // Well-formed JSON with a duration that is too long, so the error comes from the range check
    // and not from parsing.
    content.Write("sounds/bad.json", R"({"duration": 40, "layers": [{"source": {"type": "noise"}}]})");
    content.Write("prefabs/radio.json",
                  R"({"name": "Radio", "components": [{"type": "AudioSource", "clip": "sounds/bad"}]})");
    try {
        assets.Prefab("prefabs/radio");
        FAIL() << "the prefab loaded";
    } catch (const eng::LoadError& e) {
        const std::string message = e.what();
        // The parts run from the outside in: prefab file, object, component, field, and then the
        // clip's own error.
        for (const char* part : {"prefabs/radio.json", "object 'Radio'", "component AudioSource", "field 'clip'",
                                 "sounds/bad.json: duration: 40 is out of range"})
            EXPECT_NE(message.find(part), std::string::npos) << message;
    }
}

TEST_F(ClipLoading, SourceFieldsAndClipListsReadFromData) {
    content.Write("sounds/step_1.json", R"({"duration": 0.2, "layers": [{"source": {"type": "click"}}]})");
    content.Write("sounds/step_2.json", R"({"duration": 0.3, "layers": [{"source": {"type": "click"}}]})");
    content.Write("prefabs/radio.json", R"({"name": "Radio", "components": [{"type": "AudioSource",
        "clip": "sounds/step_2", "volume": 0.5, "loop": true, "spatialBlend": 1, "maxDistance": 12,
        "group": "music", "time": 0.1}]})");
    const auto* source = assets.Prefab("prefabs/radio").GetComponent<eng::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->clip.name(), "sounds/step_2");
    EXPECT_FLOAT_EQ(source->volume, 0.5f);
    EXPECT_TRUE(source->loop);
    // The prefab does not mention this field or minDistance, so both checks are on defaults.
    EXPECT_FALSE(source->playOnAwake);
    EXPECT_FLOAT_EQ(source->maxDistance, 12.0f);
    EXPECT_FLOAT_EQ(source->minDistance, 1.0f);
    EXPECT_EQ(source->group, eng::AudioGroup::Music);

    eng::ReadContext ctx("test", assets);
    std::vector<eng::ClipAsset> steps;
    // Reads a list the way a component field would, without needing a component that has one.
    eng::FieldIO<std::vector<eng::ClipAsset>>::Read(nlohmann::json::parse(R"(["sounds/step_1", "sounds/step_2"])"),
                                                    steps, ctx);
    ASSERT_EQ(steps.size(), 2u);
    // The prefab loaded the same path earlier, so the list must get that clip and not a second
    // copy.
    EXPECT_EQ(steps[1], source->clip) << "the same clip object";
    // One missing clip is enough to make the whole list throw.
    EXPECT_THROW(
        eng::FieldIO<std::vector<eng::ClipAsset>>::Read(nlohmann::json::parse(R"(["sounds/step_3"])"), steps, ctx),
        eng::LoadError);
}

TEST_F(ClipLoading, WavFilesDecodeToMonoSamples) {
    content.Write("sounds/tone.wav", SmallWav(22050, 2205));
    const auto clip = eng::AudioClipLibrary::Load(assets, "sounds/tone");
    EXPECT_EQ(clip->sampleRate(), 22050);
    EXPECT_EQ(clip->samples().size(), 2205u);
    // Samples are scaled by 32768, so the wave's 16000 becomes about 0.488.
    EXPECT_NEAR(clip->Peak(), 16000.0f / 32768.0f, 1e-3f);
    EXPECT_TRUE(eng::Log::Lines().empty());
}

TEST_F(ClipLoading, ASoundFileThatWillNotDecodeIsOneWarningAndSilence) {
    // 30 bytes end inside the format chunk, before the data chunk begins.
    std::string truncated = SmallWav(22050, 2205).substr(0, 30);
    content.Write("sounds/broken.wav", truncated);
    // Starts with the Ogg signature, so only the contents after it can give the file away.
    content.Write("sounds/noise.ogg", "OggS but not really an ogg file at all, only words.....................");
    for (const char* path : {"sounds/broken", "sounds/noise"}) {
        // Emptied for each path, so the count of one below belongs to this file alone.
        eng::Log::Clear();
        // Declared outside the macro, which puts its statement in a block of its own.
        std::shared_ptr<const eng::AudioClip> clip;
        ASSERT_NO_THROW(clip = eng::AudioClipLibrary::Load(assets, path));
        EXPECT_EQ(clip->Peak(), 0.0f) << path;
        EXPECT_NEAR(clip->length(), eng::AudioClipLibrary::kSilenceSeconds, 0.01) << path;
        ASSERT_EQ(eng::Log::Lines().size(), 1u) << path;
        // The dot after the path makes sure the warning names the file with its extension.
        EXPECT_NE(eng::Log::Lines()[0].find(std::string(path) + "."), std::string::npos) << eng::Log::Lines()[0];
        // A second load must get by without another warning, so a broken sound in steady use does
        // not flood the log.
        eng::AudioClipLibrary::Load(assets, path);
        EXPECT_EQ(eng::Log::Lines().size(), 1u) << "reported once";
    }
}
