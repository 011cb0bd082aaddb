/*
 * Checks both sides of the recipe reader: a faulty recipe stops with a LoadError that says where
 * the fault is, and a full one fills the structs with the right values. The faults sit in a table,
 * and one parameterised test runs once per row, so a new rule needs a new row and no new code.
 * Each row's JSON is well formed, because the fault must be found by the reader and not by the
 * JSON parser.
 */
#include <gtest/gtest.h>

#include "engine/audio/SoundRecipeReader.h"
#include "engine/scene/ReadContext.h"

namespace {

// The name becomes part of the test's name, so it must be unique in the table and made of letters,
// digits or underscores. The expected parts are usually the path to the faulty key, such as
// "layers[1]:", and a piece of the reason.
struct RecipeCase {
    const char* name;
    const char* json;
    std::vector<std::string> expected;  // all must appear in the message
};

// Each row breaks one rule and is otherwise a valid recipe, so the message can be about nothing
// else; keep it so when adding rows. List positions in paths count from zero: the second layer is
// layers[1] and the third envelope point is points[2]. Some rows sit right at a limit:
// StartAfterEnd starts at 1 in a clip of length 1, so a start equal to the duration is already
// refused, and TooLong is one second over the 30 allowed.
const RecipeCase kBadRecipes[] = {
    {"MissingDuration", R"({"layers": [{"source": {"type": "noise"}}]})", {"missing key \"duration\""}},
    {"NegativeDuration",
     R"({"duration": -1, "layers": [{"source": {"type": "noise"}}]})",
     {"duration:", "-1 is out of range"}},
    {"TooLong", R"({"duration": 31, "layers": [{"source": {"type": "noise"}}]})", {"duration:", "(0..30)"}},
    {"OddSampleRate",
     R"({"duration": 1, "sampleRate": 48000, "layers": [{"source": {"type": "noise"}}]})",
     {"sampleRate:", "not supported"}},
    {"UnknownTopKey",
     R"({"duration": 1, "volume": 1, "layers": [{"source": {"type": "noise"}}]})",
     {"unknown key \"volume\""}},
    {"NoLayers", R"({"duration": 1, "layers": []})", {"layers:", "expected 1 to 16 items"}},
    {"UnknownLayerKey",
     R"({"duration": 1, "layers": [{"source": {"type": "noise"}}, {"source": {"type": "noise"}, "pan": 1}]})",
     {"layers[1]:", "unknown key \"pan\""}},
    {"UnknownSource",
     R"({"duration": 1, "layers": [{"source": {"type": "squar", "frequency": 100}}]})",
     {"layers[0].source.type:", "unknown source \"squar\""}},
    {"ToneWithoutFrequency",
     R"({"duration": 1, "layers": [{"source": {"type": "sine"}}]})",
     {"layers[0].source:", "missing key \"frequency\""}},
    {"FrequencyAboveNyquist",
     R"({"duration": 1, "layers": [{"source": {"type": "sine", "frequency": 15000}}]})",
     {"layers[0].source.frequency:", "out of range"}},
    {"WrongType",
     R"({"duration": 1, "layers": [{"source": {"type": "sine", "frequency": "low"}}]})",
     {"layers[0].source.frequency:", "expected a number, found a string"}},
    {"NoiseColour",
     R"({"duration": 1, "layers": [{"source": {"type": "noise", "color": "grey"}}]})",
     {"layers[0].source.color:", "white, pink, brown"}},
    {"KeyOfAnotherSource",
     R"({"duration": 1, "layers": [{"source": {"type": "noise", "frequency": 3}}]})",
     {"layers[0].source:", "unknown key \"frequency\""}},
    {"FilterCutoff",
     R"({"duration": 1, "layers": [{"source": {"type": "noise"}, "filters": [{"type": "lowpass", "cutoff": 90000}]}]})",
     {"layers[0].filters[0].cutoff:", "out of range"}},
    {"FilterType",
     R"({"duration": 1, "layers": [{"source": {"type": "noise"}, "filters": [{"type": "comb", "cutoff": 100}]}]})",
     {"layers[0].filters[0].type:", "expected one of lowpass"}},
    {"OnePoleResonance",
     R"({"duration": 1, "layers": [{"source": {"type": "noise"}, "filters": [{"type": "lowpass1", "cutoff": 100, "q": 2}]}]})",
     {"layers[0].filters[0].q:", "no resonance"}},
    {"EnvelopeMixed",
     R"({"duration": 1, "layers": [{"source": {"type": "noise"}, "envelope": {"attack": 0.1, "points": [[0, 0], [1, 0]]}}]})",
     {"layers[0].envelope.attack:", "either points or"}},
    {"EnvelopeBackwards",
     R"({"duration": 1, "layers": [{"source": {"type": "noise"}, "envelope": {"points": [[0, 0], [0.5, 1], [0.2, 0]]}}]})",
     {"layers[0].envelope.points[2]:", "must not go backwards"}},
    {"EnvelopeLevel",
     R"({"duration": 1, "layers": [{"source": {"type": "noise"}, "envelope": {"points": [[0, 0], [0.5, 3]]}}]})",
     {"layers[0].envelope.points[1]:", "level in 0..1"}},
    {"StartAfterEnd",
     R"({"duration": 1, "layers": [{"source": {"type": "noise"}, "start": 1}]})",
     {"layers[0].start:", "starts after the clip ends"}},
    {"RepeatCount",
     R"({"duration": 1, "layers": [{"source": {"type": "noise"}, "repeat": {"count": 100, "interval": 0.1}}]})",
     {"layers[0].repeat.count:", "100 is out of range (1..16)"}},
    {"RunawayEcho",
     R"({"duration": 1, "layers": [{"source": {"type": "noise"}, "delay": {"time": 0.1, "feedback": 1.2}}]})",
     {"layers[0].delay.feedback:", "out of range"}},
    {"BadPartial",
     R"({"duration": 1, "layers": [{"source": {"type": "sine", "frequency": 100, "partials": [[1, 1], [2]]}}]})",
     {"layers[0].source.partials[1]:", "[ratio, gain]"}},
    {"CrossfadeWithoutLoop",
     R"({"duration": 1, "loopCrossfade": 0.1, "layers": [{"source": {"type": "noise"}}]})",
     {"loopCrossfade:", "only a looping clip"}},
    {"NotAnObject", R"([1, 2])", {"expected an object, found a list"}},
    {"AboutNotText",
     R"({"about": 3, "duration": 1, "layers": [{"source": {"type": "noise"}}]})",
     {"about:", "a string"}},
};

// Carries no state of its own; it ties the table's row type to the test below.
class RecipeErrors : public ::testing::TestWithParam<RecipeCase> {};

}  // namespace

TEST_P(RecipeErrors, StopWithOneMessageNamingFileAndKey) {
    // Parsed outside the try, so broken JSON in the table shows up as an unexpected exception and
    // not as a message that fails to match.
    const nlohmann::json j = nlohmann::json::parse(GetParam().json);
    try {
        eng::SoundRecipeReader::Read(j, "content/sounds/door.json");
        // Reached when Read returns without throwing. FAIL records the failure and leaves the
        // test. An exception of another type passes the catch below and also fails the test.
        FAIL() << "the recipe was accepted";
    } catch (const eng::LoadError& e) {
        const std::string message = e.what();
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // a prefix: the file comes first, then a colon and a space.
        EXPECT_EQ(message.rfind("content/sounds/door.json: ", 0), 0u) << message;
        // The parts are looked for one by one, in any order and anywhere in the message, so the
        // wording around them may change freely.
        for (const std::string& part : GetParam().expected)
            EXPECT_NE(message.find(part), std::string::npos) << message;
    }
}

// Builds names such as Table/RecipeErrors.StopWithOneMessageNamingFileAndKey/NoLayers, so a
// failure or a test filter points at one row and not at an index.
INSTANTIATE_TEST_SUITE_P(Table, RecipeErrors, ::testing::ValuesIn(kBadRecipes),
                         [](const auto& info) { return std::string(info.param.name); });

// Sets nearly every kind of key at once and checks a sample of the results. Keys with no check of
// their own, such as seed, reverb and drive, still count: the reader refuses keys it does not
// know, so the test fails if one stops being accepted. The delay leaves out mix and the tremolo
// leaves out depth on purpose, to show the defaults.
TEST(RecipeReader, ReadsEveryPartOfALayer) {
    const nlohmann::json j = nlohmann::json::parse(R"({
        "duration": 2, "sampleRate": 44100, "peak": 0.5, "seed": 7, "loop": true, "loopCrossfade": 0.3,
        "reverb": {"mix": 0.2, "size": 0.8},
        "layers": [{"source": {"type": "saw", "frequency": 80, "frequencyTo": 40, "glideTime": 0.5,
                               "vibratoRate": 5, "vibratoDepth": 0.5, "partials": [[1, 1], [2.7, 0.3, 0.4]]},
                    "envelope": {"attack": 0.01, "decay": 0.2, "sustain": 0.4, "release": 0.3},
                    "filters": [{"type": "bandpass", "cutoff": 900, "cutoffTo": 300, "q": 4}],
                    "drive": 2, "delay": {"time": 0.25, "feedback": 0.4}, "tremolo": {"rate": 6},
                    "repeat": {"count": 2, "interval": 0.3, "gainStep": 0.7}, "start": 0.1, "length": 1, "gain": 0.8}]
    })");
    const eng::SoundRecipe r = eng::SoundRecipeReader::Read(j, "x.json");
    EXPECT_EQ(r.sampleRate, 44100);
    EXPECT_TRUE(r.loop);
    EXPECT_FLOAT_EQ(r.loopCrossfade, 0.3f);
    // The size checks here and below are asserts because the following lines index into the list;
    // a wrong size must end the test first.
    ASSERT_EQ(r.layers.size(), 1u);
    const eng::LayerParams& l = r.layers[0];
    // One type in the JSON becomes two fields: "saw" sets the kind to Tone and the shape to Saw.
    EXPECT_EQ(l.source.kind, eng::SourceKind::Tone);
    EXPECT_EQ(l.source.shape, eng::WaveShape::Saw);
    ASSERT_EQ(l.source.partials.size(), 2u);
    // The second partial is [2.7, 0.3, 0.4]: ratio, gain and an optional third number, the decay.
    // The first has two numbers, so both lengths are read.
    EXPECT_FLOAT_EQ(l.source.partials[1].decay, 0.4f);
    EXPECT_FLOAT_EQ(l.envelope.sustain, 0.4f);
    ASSERT_EQ(l.filters.size(), 1u);
    EXPECT_EQ(l.filters[0].kind, eng::FilterKind::BandPass);
    EXPECT_FLOAT_EQ(l.filters[0].cutoffTo, 300.0f);
    EXPECT_FLOAT_EQ(l.delay.mix, 0.5f) << "an echo's default mix";
    EXPECT_FLOAT_EQ(l.tremolo.depth, 0.5f) << "a tremolo's default depth";
    EXPECT_EQ(l.repeat.count, 2);
    EXPECT_FLOAT_EQ(l.gain, 0.8f);
}
