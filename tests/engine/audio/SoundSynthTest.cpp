/*
 * Renders recipes to samples and measures the result, since a sound can't be compared by ear in a
 * test. The first tests use small recipes written in place and check one property each:
 * repeatability, peak, spectrum and shape over time. The later ones read the game's own recipe
 * files from the content folder and check that they load, can be heard and, when they loop, join
 * without a click. The measures are simple numbers such as peak, zero crossings and window
 * loudness, so the limits leave some room. Window sizes in samples assume 22050 samples a second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/audio/AudioTestSupport.h"

namespace {

// A file that can't be opened gives empty text, which the JSON parser then refuses with an
// exception.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::filesystem::path SoundsFolder() {
    return std::filesystem::path(GAME_CONTENT_DIR) / "sounds";
}

// Takes the file's name without folder or extension. Throws if the file is missing, is not JSON or
// breaks a recipe rule; the path is passed on so that the reader's message names the file.
eng::SoundRecipe ShippedRecipe(const std::string& name) {
    const std::filesystem::path file = SoundsFolder() / (name + ".json");
    return eng::SoundRecipeReader::Read(nlohmann::json::parse(ReadText(file)), file.string());
}

// An empty signal gives 0. A NaN sample is passed over, because std::max keeps the old peak when
// the comparison is false, so finiteness needs its own check.
float Peak(const std::vector<float>& s) {
    float peak = 0;
    for (float v : s)
        peak = std::max(peak, std::fabs(v));
    return peak;
}

// Share of a signal's energy in its sample-to-sample changes: high for hiss, low for rumble.
double Brightness(const std::vector<float>& s) {
    // A signal that flips between 1 and -1 changes by 2 each step, so the ratio nears 4, the
    // highest there is for a long signal; one that hardly moves nears 0. Loudness cancels out, so
    // renders of different volume can be compared.
    double total = 0, changes = 0;
    for (size_t i = 1; i < s.size(); ++i) {
        total += double(s[i]) * s[i];
        changes += double(s[i] - s[i - 1]) * (s[i] - s[i - 1]);
    }
    return changes / total;
}

// Counts sign changes between neighbours inside begin..end, with end left out and at most the
// signal's size. Zero counts as positive, so -0.1, 0, 0.1 is one crossing. A sine crosses twice
// per cycle: 200 Hz over 2205 samples gives about 40.
int ZeroCrossings(const std::vector<float>& s, size_t begin, size_t end) {
    int count = 0;
    for (size_t i = begin + 1; i < end; ++i)
        count += (s[i - 1] < 0) != (s[i] < 0);
    return count;
}

// A printf format: %d takes the seed, and any other percent sign added here would have to be
// doubled. The layers draw on noise, dust, jitter and wander, so that the seed has many places to
// show.
const char* kBusyRecipe = R"({"duration": 0.5, "seed": %d, "layers": [
    {"source": {"type": "noise", "color": "pink"}, "filters": [{"type": "bandpass", "cutoff": 800, "q": 3}]},
    {"source": {"type": "pulses", "frequency": 40, "jitter": 0.5, "wander": 3}},
    {"source": {"type": "dust", "rate": 200}},
    {"source": {"type": "saw", "frequency": 90, "wander": 2}, "repeat": {"count": 3, "interval": 0.1, "jitter": 0.05}}]})";

std::string BusyRecipe(int seed) {
    char text[1024];
    // Text longer than the buffer would be cut off and then fail to parse, so enlarge the buffer
    // if the recipe grows a lot.
    std::snprintf(text, sizeof text, kBusyRecipe, seed);
    return text;
}

}  // namespace

TEST(SoundSynth, IsDeterministicForASeedAndVariesWithIt) {
    // Whole signals are compared sample by sample with no tolerance, so any random state carried
    // over from one render to the next would show.
    const std::vector<float> a = RenderRecipe(BusyRecipe(3));
    EXPECT_EQ(a, RenderRecipe(BusyRecipe(3))) << "every load gives the same clip";
    EXPECT_NE(a, RenderRecipe(BusyRecipe(4)));
    EXPECT_EQ(a.size(), size_t(0.5 * 22050));
}

TEST(SoundSynth, StaysWithinItsPeak) {
    const std::vector<float> normalised =
        RenderRecipe(R"({"duration": 0.3, "peak": 0.5, "layers": [{"source": {"type": "noise"}, "gain": 6}]})");
    // The layer's gain of 6 does not matter in the end: the loudest sample lands on the recipe's
    // peak of 0.5.
    EXPECT_NEAR(Peak(normalised), 0.5f, 1e-6f);

    // Loud, resonant and driven: still finite and inside -1..1.
    const std::vector<float> hot = RenderRecipe(R"({"duration": 0.3, "gain": 8, "layers": [
        {"source": {"type": "square", "frequency": 60}, "gain": 8, "drive": 50,
         "filters": [{"type": "bandpass", "cutoff": 60, "cutoffTo": 4000, "q": 30}],
         "delay": {"time": 0.01, "feedback": 0.95, "mix": 1}}]})");
    // An assert, so one bad sample ends the test instead of reporting thousands.
    for (float v : hot)
        ASSERT_TRUE(std::isfinite(v) && std::fabs(v) <= 1.0f);
    // Guards against passing by being too quiet: the limit must hold the sound back without
    // crushing it.
    EXPECT_GT(Peak(hot), 0.9f);
}

TEST(SoundSynth, FiltersShapeTheSpectrum) {
    const char* base = R"({"duration": 0.5, "layers": [{"source": {"type": "noise"}%s}]})";
    // Puts the filter text in place of %s, right after the source, so it must begin with a comma
    // or be empty. All four renders then differ in the filter alone.
    auto render = [&](const char* filters) {
        char text[512];
        std::snprintf(text, sizeof text, base, filters);
        return RenderRecipe(text);
    };
    const double raw = Brightness(render(""));
    const double low = Brightness(render(R"(, "filters": [{"type": "lowpass", "cutoff": 500}])"));
    const double lowOnePole = Brightness(render(R"(, "filters": [{"type": "lowpass1", "cutoff": 500}])"));
    const double high = Brightness(render(R"(, "filters": [{"type": "highpass", "cutoff": 5000}])"));
    EXPECT_LT(low, raw * 0.1) << "a low-pass takes the hiss away";
    // A one-pole filter falls off more gently than the low-pass above at the same cutoff, so its
    // limit is looser: half of the raw brightness, not a tenth.
    EXPECT_LT(lowOnePole, raw * 0.5);
    EXPECT_GT(high, raw * 1.3) << "a high-pass keeps only the hiss";
}

TEST(SoundSynth, EnvelopesGlidesAndRepeatsShapeTime) {
    const std::vector<float> hit = RenderRecipe(R"({"duration": 1, "layers": [
        {"source": {"type": "noise"}, "envelope": {"attack": 0.01, "decay": 0.3, "sustain": 0}}]})");
    // 2205 samples are 0.1 s, which gives ten windows. The last begins at 0.9 s, long after the
    // attack and decay end at 0.31 s.
    const std::vector<float> env = Envelope(hit, 2205);
    EXPECT_LT(env.back(), env[0] * 0.01f) << "a decay falls to silence";

    const std::vector<float> glide = RenderRecipe(R"({"duration": 1, "layers": [
        {"source": {"type": "sine", "frequency": 200, "frequencyTo": 800}}]})");
    // Compares the first and the last 0.1 s. The pitch may still be moving inside those windows,
    // so the ratio need not be exactly 800 / 200 = 4; anything from 3.4 to 4.6 passes.
    const int early = ZeroCrossings(glide, 0, 2205), late = ZeroCrossings(glide, glide.size() - 2205, glide.size());
    EXPECT_NEAR(double(late) / early, 4.0, 0.6) << "the pitch rose two octaves";

    const std::vector<float> knocks = RenderRecipe(R"({"duration": 1, "layers": [
        {"source": {"type": "click", "width": 0.004}, "filters": [{"type": "lowpass", "cutoff": 400}],
         "repeat": {"count": 3, "interval": 0.25, "gainStep": 0.8}}]})");
    // Windows of 441 samples are 20 ms, so knocks 0.25 s apart lie about 12 windows from each
    // other, well over the gap of 5. The third knock has a gain of 0.8 * 0.8 = 0.64, above the 0.3
    // share that counts as a peak.
    EXPECT_EQ(CountEnergyPeaks(Envelope(knocks, 441), 0.3f, 5), 3);
}

TEST(ShippedSounds, HeartbeatIsOneLubDub) {
    const std::vector<float> beat = eng::SoundSynth::Render(ShippedRecipe("heartbeat"));
    const double seconds = double(beat.size()) / 22050.0;
    // The clip is one whole beat, so its length sets the rate: 60 / 75 is 0.8 s and 60 / 58 about
    // 1.03 s. The division above holds for a recipe at 22050 samples a second.
    EXPECT_GT(seconds, 60.0 / 75) << "one beat at 60 to 75 bpm";
    EXPECT_LT(seconds, 60.0 / 58);
    const std::vector<float> env = Envelope(beat, 441);  // 20 ms windows
    // A gap of 8 windows is 160 ms, so ripples within one thump are not counted as a second one.
    EXPECT_EQ(CountEnergyPeaks(env, 0.25f, 8), 2) << "lub and dub";
    // Holds the first third of the windows. The loudest of them must come within a tenth of the
    // loudest in the whole beat.
    std::vector<float> firstHalf(env.begin(), env.begin() + long(env.size() / 3));
    EXPECT_GT(*std::max_element(firstHalf.begin(), firstHalf.end()), 0.9f * *std::max_element(env.begin(), env.end()))
        << "the lub is the louder one";
}

namespace {

// A loop starts and ends near zero and its seam jumps no more than a
// typical step inside it: no click each time it comes round.
void ExpectSeamless(const std::string& name, const std::vector<float>& s) {
    const float peak = Peak(s);
    std::vector<float> steps;
    for (size_t i = 1; i < s.size(); ++i)
        steps.push_back(std::fabs(s[i] - s[i - 1]));
    // Finds the median step without a full sort; the steps lose their order, which is not needed
    // again. The median is used because a few sharp jumps inside the clip would raise an average
    // and hide a click. The signal needs at least two samples.
    std::nth_element(steps.begin(), steps.begin() + long(steps.size() / 2), steps.end());
    const float typicalStep = steps[steps.size() / 2];
    EXPECT_LT(std::fabs(s.front()), 0.02f * peak) << name;
    EXPECT_LT(std::fabs(s.back()), 0.02f * peak) << name;
    // The end checks alone would let a jump through: with a peak of 1, ends at 0.015 and -0.015
    // both pass but lie 0.03 apart. The floor of 0.01 of the peak keeps very smooth loops, whose
    // typical step is tiny, from failing over a jump nobody hears.
    EXPECT_LE(std::fabs(s.front() - s.back()), std::max(typicalStep, 0.01f * peak)) << name << ": a click at the seam";
}

}  // namespace

TEST(ShippedSounds, EveryRecipeRendersAClipToHearAndLoopsAreSeamless) {
    int count = 0, loops = 0;
    for (const auto& entry : std::filesystem::directory_iterator(SoundsFolder())) {
        if (entry.path().extension() != ".json") continue;
        ++count;
        const std::string name = entry.path().stem().string();
        eng::SoundRecipe recipe;
        // The recipe is declared outside because the macro's statement has its own scope. A recipe
        // that fails to load ends the whole test, so the files after it are not checked in that
        // run.
        ASSERT_NO_THROW(recipe = ShippedRecipe(name)) << name;
        const std::vector<float> s = eng::SoundSynth::Render(recipe);
        EXPECT_EQ(s.size(), eng::SoundSynth::SampleCount(recipe)) << name;
        // Gathered into one flag so that a broken file gives one failure and not one per sample.
        bool finite = true;
        for (float v : s)
            finite = finite && std::isfinite(v);
        EXPECT_TRUE(finite) << name;
        EXPECT_GT(Peak(s), 0.05f) << name << " is all but silent";
        EXPECT_LE(Peak(s), 1.0f) << name;
        if (recipe.loop) {
            ++loops;
            ExpectSeamless(name, s);
        }
    }
    // The floors match the 76 names and 5 loops listed in the next test. They keep the loop above
    // from passing on an empty folder; more files than that are fine.
    EXPECT_GE(count, 76);
    EXPECT_GE(loops, 5);
}

// Checks from the game's side: a recipe that was renamed or removed is reported by name, which the
// count above can't do. For most names it is enough that the file exists, as the test above loads
// whatever is in the folder.
TEST(ShippedSounds, TheGameHasARecipeForEveryClip) {
    const char* names[] = {"play_button",
                           "text_typing",
                           "chose_death",
                           "elevator_beep",
                           "door_up",
                           "key_to_door",
                           "wood_door_open",
                           "terror",
                           "item_drop",
                           "light_flicker_1",
                           "light_flicker_2",
                           "light_flicker_3",
                           "thunder_1",
                           "thunder_2",
                           "thunder_3",
                           "rain",
                           "drawer_open",
                           "drawer_close",
                           "white_noise",
                           "vase_break",
                           "item_pop_out",
                           "item_place",
                           "toss_item",
                           "cabinet_door",
                           "open_cabinet_jack",
                           "fire_loop",
                           "metal_lever",
                           "healing",
                           "get_coin",
                           "pick_item",
                           "heartbeat",
                           "player_flesh",
                           "player_get_hit_1",
                           "player_get_hit_2",
                           "player_get_hit_3",
                           "footstep_1",
                           "footstep_2",
                           "footstep_3",
                           "footstep_4",
                           "jack",
                           "spider_walk",
                           "spider_jump",
                           "spider_drop",
                           "spider_bite",
                           "rush_move",
                           "rush_show",
                           "rush_attack",
                           "seek_step_1",
                           "seek_step_2",
                           "seek_step_3",
                           "seek_scream_1",
                           "seek_scream_2",
                           "figure_detect",
                           "figure_roar",
                           "figure_jump",
                           "figure_punch_1",
                           "figure_punch_2",
                           "bendy_transform_1",
                           "bendy_transform_2",
                           "bendy_laugh_1",
                           "bendy_laugh_2",
                           "eyes_scan",
                           "halt",
                           "halt_tele",
                           "toilet_run",
                           "toilet_wake",
                           "toilet_bite_1",
                           "toilet_bite_2",
                           "yogi_step_1",
                           "yogi_step_2",
                           "yogi_bite_1",
                           "yogi_bite_2",
                           "yogi_jump",
                           "yogi_fall",
                           "yogi_land",
                           "ambience"};
    for (const char* name : names)
        EXPECT_TRUE(std::filesystem::exists(SoundsFolder() / (std::string(name) + ".json"))) << name;
    // These must also carry the loop flag: without it the seam check above would skip them and say
    // nothing.
    for (const char* loop : {"rain", "white_noise", "fire_loop", "rush_move", "ambience"})
        EXPECT_TRUE(ShippedRecipe(loop).loop) << loop;
}
