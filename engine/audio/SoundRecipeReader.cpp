/*
 * Turns parsed JSON into a filled SoundRecipe by walking from the recipe down to its layers and
 * their parts. Small typed helpers check one value each and leave the default in place when its
 * key is absent. The reader also keeps the path of keys it is currently inside, used just for
 * error text, so a Push on the way down needs its Pop on the way back. Duration and sample rate
 * are read before the layers because limits further down depend on them. The first bad value
 * throws, so a caller gets a complete recipe or none.
 */
#include "engine/audio/SoundRecipeReader.h"

#include <cstdio>
#include <limits>
#include <string_view>

#include "engine/scene/ReadContext.h"

namespace eng {
namespace {

// Six significant digits without trailing zeros, so 0.5f prints as 0.5 and 21609.0 as 21609. The
// buffer has ample room for that plus a sign and an exponent.
std::string Format(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

// Integers and fractions both count as "a number" here, and whatever passes none of the tests is
// called an object.
std::string KindOf(const nlohmann::json& j) {
    if (j.is_null()) return "null";
    if (j.is_boolean()) return "true/false";
    if (j.is_number()) return "a number";
    if (j.is_string()) return "a string";
    if (j.is_array()) return "a list";
    return "an object";
}

// Matching is exact and case-sensitive. On a miss out is left untouched, which lets ReadSource try
// the wave shapes first and then go on to the other source types.
template <class E, size_t N>
bool FromName(const std::pair<std::string_view, E> (&table)[N], const std::string& name, E& out) {
    for (const auto& [n, v] : table) {
        if (n == name) {
            out = v;
            return true;
        }
    }
    return false;
}

// Lists the names in table order, so an error message follows the table when an entry is added or
// moved.
template <class E, size_t N>
std::string NamesOf(const std::pair<std::string_view, E> (&table)[N]) {
    std::string names;
    for (const auto& entry : table)
        names += (names.empty() ? "" : ", ") + std::string(entry.first);
    return names;
}

// These tables drive both the parsing and the "expected one of" texts. The shape names share the
// source's "type" key with noise, click, pulses and dust, so a new shape must not reuse one of
// those words.
constexpr std::pair<std::string_view, WaveShape> kShapes[] = {{"sine", WaveShape::Sine},
                                                              {"square", WaveShape::Square},
                                                              {"saw", WaveShape::Saw},
                                                              {"triangle", WaveShape::Triangle}};
constexpr std::pair<std::string_view, NoiseColor> kColors[] = {
    {"white", NoiseColor::White}, {"pink", NoiseColor::Pink}, {"brown", NoiseColor::Brown}};
constexpr std::pair<std::string_view, FilterKind> kFilters[] = {{"lowpass", FilterKind::LowPass},
                                                                {"highpass", FilterKind::HighPass},
                                                                {"bandpass", FilterKind::BandPass},
                                                                {"lowpass1", FilterKind::OnePoleLowPass},
                                                                {"highpass1", FilterKind::OnePoleHighPass}};

// Upper bounds on list lengths. The messages are built from these constants, so changing one here
// keeps check and text in step.
constexpr size_t kMaxLayers = 16;
constexpr size_t kMaxFilters = 4;
constexpr size_t kMaxFormants = 6;
constexpr size_t kMaxPartials = 16;
constexpr size_t kMaxPoints = 32;

// Stays a little below half the sample rate, the highest frequency samples can carry: 22050 gives
// 10804.5 and 44100 gives 21609.
float Nyquist(int sampleRate) {
    return float(sampleRate) * 0.49f;
}

}  // namespace

// A fresh reader for each call means the path starts empty. If ReadRecipe throws, the half-filled
// recipe is dropped with the stack.
SoundRecipe SoundRecipeReader::Read(const Json& j, const std::string& file) {
    SoundRecipeReader reader(file);
    SoundRecipe recipe;
    reader.ReadRecipe(j, recipe);
    return recipe;
}

// Joins the path with dots, so the parts "layers[1]", "filters[0]" and "cutoff" become
// "layers[1].filters[0].cutoff". At the top level the path is empty and the message goes straight
// from the file name to the text.
void SoundRecipeReader::Fail(const std::string& what) const {
    std::string where;
    for (const auto& part : path_)
        where += (where.empty() ? "" : ".") + part;
    throw LoadError(file_ + ": " + (where.empty() ? "" : where + ": ") + what);
}

// The pushed key is never popped. That is fine only because Fail throws and ends the whole read.
void SoundRecipeReader::FailAt(const char* key, const std::string& what) {
    Push(key);
    Fail(what);
}

// Run this before reading the keys of an object: the helpers treat a missing key as "keep the
// default", so a misspelt name would otherwise pass silently. The keys argument is also printed as
// the list of choices, in the order given.
void SoundRecipeReader::Object(const Json& j, const std::vector<const char*>& keys) {
    if (!j.is_object()) Fail("expected an object, found " + KindOf(j));
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool known = false;
        for (const char* k : keys)
            known = known || it.key() == k;
        if (!known) {
            std::string list;
            for (const char* k : keys)
                list += (list.empty() ? "" : ", ") + std::string(k);
            Fail("unknown key \"" + it.key() + "\" (expected " + list + ")");
        }
    }
}

// The returned reference points into j and lives no longer than it does. Many callers ignore it
// and call this just to insist on a key that Number, Positive or Whole would skip when absent.
const nlohmann::json& SoundRecipeReader::Require(const Json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end()) Fail("missing key \"" + std::string(key) + "\"");
    return *it;
}

void SoundRecipeReader::Number(const Json& j, const char* key, float& out, float lo, float hi) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (!it->is_number()) FailAt(key, "expected a number, found " + KindOf(*it));
    const double v = it->get<double>();
    const float f = float(v);  // compared as stored, so a written 0.95 meets a limit of 0.95f
    // Written as a negated range test so that NaN, which fails each comparison, is rejected too.
    // The message prints the value as written, not the rounded float.
    if (!(f >= lo && f <= hi)) FailAt(key, Format(v) + " is out of range (" + Format(lo) + ".." + Format(hi) + ")");
    out = f;
}

// Number lets 0 through, then the second test refuses it. That test looks at the key first, so a
// default of 0 survives when nothing was written. A value too small for a float, such as 1e-50,
// becomes 0 and is refused as well.
void SoundRecipeReader::Positive(const Json& j, const char* key, float& out, float hi) {
    Number(j, key, out, 0, hi);
    if (j.contains(key) && out <= 0) FailAt(key, "must be greater than 0");
}

void SoundRecipeReader::Flag(const Json& j, const char* key, bool& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (!it->is_boolean()) FailAt(key, "expected true or false, found " + KindOf(*it));
    out = it->get<bool>();
}

// Only numbers written as integers pass: 3 is accepted, while 3.0 is held as a fraction and
// refused.
void SoundRecipeReader::Whole(const Json& j, const char* key, int& out, int lo, int hi) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (!it->is_number_integer()) FailAt(key, "expected a whole number, found " + KindOf(*it));
    // An unsigned number past int64 would wrap to a small one.
    if (it->is_number_unsigned() && it->get<uint64_t>() > uint64_t(std::numeric_limits<int64_t>::max()))
        FailAt(key, it->dump() + " is out of range (" + std::to_string(lo) + ".." + std::to_string(hi) + ")");
    // The range is tested in 64 bits before narrowing, so the cast to int below cannot cut off
    // digits.
    const int64_t v = it->get<int64_t>();
    if (v < lo || v > hi)
        FailAt(key, std::to_string(v) + " is out of range (" + std::to_string(lo) + ".." + std::to_string(hi) + ")");
    out = int(v);
}

// The key must already be known to exist, through Require or contains, because at throws the
// library's own exception otherwise. Failures add the key themselves, so callers push it onto the
// path only after this returns; pushing first would give "layers.layers".
const nlohmann::json& SoundRecipeReader::List(const Json& j, const char* key, size_t minCount, size_t maxCount) {
    const Json& list = j.at(key);
    if (!list.is_array()) FailAt(key, "expected a list, found " + KindOf(list));
    if (list.size() < minCount || list.size() > maxCount)
        FailAt(key, "expected " + std::to_string(minCount) + " to " + std::to_string(maxCount) + " items, found " +
                        std::to_string(list.size()));
    return list;
}

void SoundRecipeReader::ReadRecipe(const Json& j, SoundRecipe& out) {
    Object(j, {"about", "duration", "sampleRate", "gain", "peak", "seed", "loop", "loopCrossfade", "fadeIn", "fadeOut",
               "reverb", "layers"});
    if (auto it = j.find("about"); it != j.end() && !it->is_string())
        FailAt("about", "expected a note for people, a string");
    // Positive skips an absent key, so the presence check has to be separate.
    Require(j, "duration");
    Positive(j, "duration", out.duration, SoundRecipe::kMaxDuration);
    Whole(j, "sampleRate", out.sampleRate, 8000, 96000);
    // The range above is only a first sieve: 48000 passes it and is stopped here. The test runs on
    // the stored value, so it covers the default too.
    if (out.sampleRate != 22050 && out.sampleRate != 44100)
        FailAt("sampleRate", std::to_string(out.sampleRate) + " is not supported (22050 or 44100)");
    Number(j, "gain", out.gain, 0, 8);
    // A peak of 0 is allowed and has a meaning: Finish in SoundSynth.cpp then scales by gain
    // instead of normalising.
    Number(j, "peak", out.peak, 0, 1);
    // Whole writes an int, so the seed goes through a temporary and is stored only when given,
    // which preserves the recipe's default. The limit 1 << 30 still fits in an int.
    if (j.contains("seed")) {
        int seed = 0;
        Whole(j, "seed", seed, 0, 1 << 30);
        out.seed = uint32_t(seed);
    }
    Flag(j, "loop", out.loop);
    // Needs duration to be read already: a 2 second clip allows a cross-fade of up to 1 second.
    // The cap at half the clip keeps the faded head shorter than the loop it is folded into.
    Number(j, "loopCrossfade", out.loopCrossfade, 0.005f, 0.5f * out.duration);
    if (j.contains("loopCrossfade") && !out.loop) FailAt("loopCrossfade", "only a looping clip has a cross-fade");
    Number(j, "fadeIn", out.fadeIn, 0, out.duration);
    Number(j, "fadeOut", out.fadeOut, 0, out.duration);
    if (auto it = j.find("reverb"); it != j.end()) {
        Push("reverb");
        ReadReverb(*it, out.reverb);
        Pop();
    }
    Require(j, "layers");
    const Json& layers = List(j, "layers", 1, kMaxLayers);
    // Sized once before the loop, so the reference to out.layers[i] stays valid while that layer
    // is filled.
    out.layers.resize(layers.size());
    Push("layers");
    for (size_t i = 0; i < layers.size(); ++i) {
        PushIndex(i);
        ReadLayer(layers[i], out, out.layers[i]);
        // PushIndex appends to the last path part, so the plain name is put back after each item.
        // Without this the second layer would be reported as "layers[0][1]".
        path_.back() = "layers";
    }
    Pop();
}

void SoundRecipeReader::ReadReverb(const Json& j, ReverbParams& out) {
    Object(j, {"mix", "size", "damping"});
    Number(j, "mix", out.mix, 0, 1);
    Number(j, "size", out.size, 0, 1);
    Number(j, "damping", out.damping, 0, 1);
}

// The recipe passed in is still being filled and out is one of its own layers. Only sampleRate and
// duration may be relied on here, as ReadRecipe has set them by now.
void SoundRecipeReader::ReadLayer(const Json& j, const SoundRecipe& recipe, LayerParams& out) {
    Object(j, {"source", "envelope", "formants", "filters", "drive", "delay", "tremolo", "repeat", "start", "length",
               "gain"});
    Push("source");
    ReadSource(Require(j, "source"), recipe.sampleRate, out.source);
    Pop();
    Number(j, "start", out.start, 0, recipe.duration);
    // Number accepts a start equal to the duration, and this refuses it: in a 2 second clip, a
    // layer starting at 2 would have no samples left to fill.
    if (out.start >= recipe.duration) FailAt("start", "starts after the clip ends (" + Format(recipe.duration) + " s)");
    // May exceed the clip, since the synth cuts a layer to the room that is left. When absent, a
    // default of 0 or less makes ActiveSamples fall back to the envelope points or the rest of the
    // clip.
    Positive(j, "length", out.length, SoundRecipe::kMaxDuration);
    Number(j, "gain", out.gain, 0, 8);
    Number(j, "drive", out.drive, 0, 50);
    if (auto it = j.find("envelope"); it != j.end()) {
        Push("envelope");
        ReadEnvelope(*it, out.envelope);
        Pop();
    }
    // ReadFormants checks the list itself and reports with Fail, so its key is pushed before the
    // call. The filters below use List, which adds the key on its own, and push afterwards.
    if (j.contains("formants")) {
        Push("formants");
        ReadFormants(j.at("formants"), recipe.sampleRate, out.formants);
        Pop();
    }
    if (j.contains("filters")) {
        const Json& filters = List(j, "filters", 1, kMaxFilters);
        out.filters.resize(filters.size());
        Push("filters");
        for (size_t i = 0; i < filters.size(); ++i) {
            PushIndex(i);
            ReadFilter(filters[i], recipe.sampleRate, out.filters[i]);
            path_.back() = "filters";
        }
        Pop();
    }
    if (auto it = j.find("delay"); it != j.end()) {
        Push("delay");
        ReadDelay(*it, out.delay);
        Pop();
    }
    if (auto it = j.find("tremolo"); it != j.end()) {
        Push("tremolo");
        ReadTremolo(*it, out.tremolo);
        Pop();
    }
    if (auto it = j.find("repeat"); it != j.end()) {
        Push("repeat");
        ReadRepeat(*it, out.repeat);
        Pop();
    }
}

// The allowed keys depend on the type, so the object test and the type come first and Object runs
// inside each branch. A key that suits one source, such as "partials" on noise, is therefore an
// unknown key.
void SoundRecipeReader::ReadSource(const Json& j, int sampleRate, SourceParams& out) {
    if (!j.is_object()) Fail("expected an object, found " + KindOf(j));
    const Json& typeValue = Require(j, "type");
    if (!typeValue.is_string()) FailAt("type", "expected a name, found " + KindOf(typeValue));
    const std::string type = typeValue.get<std::string>();
    const float nyquist = Nyquist(sampleRate);
    // The call both tests the name and stores the shape, so a match needs no second lookup.
    if (FromName(kShapes, type, out.shape)) {
        out.kind = SourceKind::Tone;
        Object(j, {"type", "frequency", "frequencyTo", "glideTime", "vibratoRate", "vibratoDepth", "wander",
                   "wanderRate", "partials"});
        Require(j, "frequency");
        Number(j, "frequency", out.frequency, 1, nyquist);
        Number(j, "frequencyTo", out.frequencyTo, 1, nyquist);
        Number(j, "glideTime", out.glideTime, 0, SoundRecipe::kMaxDuration);
        Number(j, "vibratoRate", out.vibratoRate, 0, 50);
        Number(j, "vibratoDepth", out.vibratoDepth, 0, 24);
        Number(j, "wander", out.wander, 0, 24);
        Positive(j, "wanderRate", out.wanderRate, 50);
        if (j.contains("partials")) {
            Push("partials");
            ReadPartials(j.at("partials"), out.partials);
            Pop();
        }
    } else if (type == "noise") {
        out.kind = SourceKind::Noise;
        Object(j, {"type", "color"});
        if (auto it = j.find("color"); it != j.end()) {
            // The string test must come first, because get<std::string> throws the library's own
            // exception on other kinds of value.
            if (!it->is_string() || !FromName(kColors, it->get<std::string>(), out.color))
                FailAt("color", "expected one of " + NamesOf(kColors));
        }
    } else if (type == "click") {
        out.kind = SourceKind::Click;
        Object(j, {"type", "width"});
        Positive(j, "width", out.width, 0.1f);
    } else if (type == "pulses") {
        out.kind = SourceKind::Pulses;
        Object(j, {"type", "frequency", "frequencyTo", "glideTime", "wander", "wanderRate", "jitter", "width"});
        Require(j, "frequency");
        Number(j, "frequency", out.frequency, 0.1f, 2000);
        Number(j, "frequencyTo", out.frequencyTo, 0.1f, 2000);
        Number(j, "glideTime", out.glideTime, 0, SoundRecipe::kMaxDuration);
        Number(j, "wander", out.wander, 0, 24);
        Positive(j, "wanderRate", out.wanderRate, 50);
        Number(j, "jitter", out.jitter, 0, 1);
        Positive(j, "width", out.width, 0.05f);
    } else if (type == "dust") {
        out.kind = SourceKind::Dust;
        Object(j, {"type", "rate", "width"});
        Require(j, "rate");
        // The rate of a dust source is stored in the frequency field; there is no separate field
        // for it.
        Number(j, "rate", out.frequency, 0.1f, 5000);
        Positive(j, "width", out.width, 0.05f);
    } else {
        FailAt("type",
               "unknown source \"" + type + "\" (expected " + NamesOf(kShapes) + ", noise, click, pulses, dust)");
    }
}

// An empty list is accepted and adds nothing, unlike the lists that go through List with a
// minimum. The entry [2, 0.5] becomes ratio 2, gain 0.5, decay 0.
void SoundRecipeReader::ReadPartials(const Json& j, std::vector<Partial>& out) {
    if (!j.is_array()) Fail("expected a list, found " + KindOf(j));
    if (j.size() > kMaxPartials) Fail("at most " + std::to_string(kMaxPartials) + " partials");
    for (size_t i = 0; i < j.size(); ++i) {
        const Json& p = j[i];
        // The array test guards what follows: an object may also have two members, but it cannot
        // be indexed by number. A badly shaped entry leaves numbers false and skips the loop.
        const bool shaped = p.is_array() && (p.size() == 2 || p.size() == 3);
        bool numbers = shaped;
        for (size_t k = 0; shaped && k < p.size(); ++k)
            numbers = numbers && p[k].is_number();
        if (!numbers) {
            // The index is added only when about to fail, so the good path never has to restore
            // "partials".
            PushIndex(i);
            Fail("expected [ratio, gain] or [ratio, gain, decay]");
        }
        Partial partial{p[0].get<float>(), p[1].get<float>(), p.size() == 3 ? p[2].get<float>() : 0.0f};
        // Ratio must be above 0, while gain and decay may be 0. The upper bound of decay follows
        // kMaxDuration, but the 30 in the text is a literal and has to be edited along with it.
        if (!(partial.ratio > 0 && partial.ratio <= 64) || !(partial.gain >= 0 && partial.gain <= 4) ||
            !(partial.decay >= 0 && partial.decay <= SoundRecipe::kMaxDuration)) {
            PushIndex(i);
            Fail("ratio must be in 0..64, gain in 0..4, decay in 0..30");
        }
        out.push_back(partial);
    }
}

void SoundRecipeReader::ReadEnvelope(const Json& j, EnvelopeParams& out) {
    Object(j, {"attack", "decay", "sustain", "release", "points"});
    if (j.contains("points")) {
        // The two ways to describe an envelope exclude each other, and points returns early below,
        // so a stray "attack" would be ignored if it were not refused here.
        for (const char* k : {"attack", "decay", "sustain", "release"}) {
            if (j.contains(k)) FailAt(k, "an envelope has either points or attack/decay/sustain/release");
        }
        const Json& points = List(j, "points", 2, kMaxPoints);
        Push("points");
        // Starts below the smallest legal time, so a first point at 0 passes. Equal times pass as
        // well: 0, 0.1, 0.1 is fine, while 0, 0.1, 0.05 fails at index 2.
        float last = -1;
        for (size_t i = 0; i < points.size(); ++i) {
            const Json& p = points[i];
            if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) {
                PushIndex(i);
                Fail("expected [time, level]");
            }
            const float t = p[0].get<float>(), level = p[1].get<float>();
            if (!(t >= 0 && t <= SoundRecipe::kMaxDuration) || !(level >= 0 && level <= 1)) {
                PushIndex(i);
                Fail("time must be in 0..30 s and level in 0..1");
            }
            if (t < last) {
                PushIndex(i);
                Fail("times must not go backwards");
            }
            last = t;
            // The time of the last point also sets how long the layer is active when it has no
            // length of its own.
            out.points.emplace_back(t, level);
        }
        Pop();
        return;
    }
    Number(j, "attack", out.attack, 0, SoundRecipe::kMaxDuration);
    Number(j, "decay", out.decay, 0, SoundRecipe::kMaxDuration);
    Number(j, "sustain", out.sustain, 0, 1);
    Number(j, "release", out.release, 0, SoundRecipe::kMaxDuration);
}

void SoundRecipeReader::ReadFilter(const Json& j, int sampleRate, FilterParams& out) {
    Object(j, {"type", "cutoff", "cutoffTo", "q"});
    const Json& type = Require(j, "type");
    if (!type.is_string() || !FromName(kFilters, type.get<std::string>(), out.kind))
        FailAt("type", "expected one of " + NamesOf(kFilters));
    Require(j, "cutoff");
    Number(j, "cutoff", out.cutoff, 10, Nyquist(sampleRate));
    // A written target is at least 10, so it always passes the "greater than 0" test by which
    // SweptFilter recognises a sweep.
    Number(j, "cutoffTo", out.cutoffTo, 10, Nyquist(sampleRate));
    Number(j, "q", out.q, 0.1f, 30);
    const bool onePole = out.kind == FilterKind::OnePoleLowPass || out.kind == FilterKind::OnePoleHighPass;
    // Asks whether the key was written rather than looking at the value, since out.q holds a
    // default either way.
    if (onePole && j.contains("q")) FailAt("q", "a one-pole filter has no resonance");
}

// All three numbers are required for each entry. The lower bounds matter later: TailSeconds
// divides by the frequency.
void SoundRecipeReader::ReadFormants(const Json& j, int sampleRate, std::vector<FormantParams>& out) {
    if (!j.is_array() || j.empty() || j.size() > kMaxFormants)
        Fail("expected a list of 1 to " + std::to_string(kMaxFormants) + " [frequency, q, gain]");
    for (size_t i = 0; i < j.size(); ++i) {
        const Json& f = j[i];
        const bool numbers = f.is_array() && f.size() == 3 && f[0].is_number() && f[1].is_number() && f[2].is_number();
        if (!numbers) {
            PushIndex(i);
            Fail("expected [frequency, q, gain]");
        }
        const FormantParams formant{f[0].get<float>(), f[1].get<float>(), f[2].get<float>()};
        if (!(formant.frequency >= 10 && formant.frequency <= Nyquist(sampleRate)) ||
            !(formant.q >= 0.1f && formant.q <= 30) || !(formant.gain >= 0 && formant.gain <= 4)) {
            PushIndex(i);
            Fail("frequency must be in 10.." + Format(Nyquist(sampleRate)) + ", q in 0.1..30, gain in 0..4");
        }
        out.push_back(formant);
    }
}

void SoundRecipeReader::ReadDelay(const Json& j, DelayParams& out) {
    Object(j, {"time", "feedback", "mix"});
    Require(j, "time");
    Positive(j, "time", out.time, 2);
    // Staying below 1 makes each echo weaker than the one before, so the delay line dies away.
    Number(j, "feedback", out.feedback, 0, 0.95f);
    // Replaces the struct's default because the recipe asked for a delay: with just a time given,
    // the echo is heard at half level. An explicit mix of 0 still turns it off.
    out.mix = 0.5f;
    Number(j, "mix", out.mix, 0, 1);
}

void SoundRecipeReader::ReadTremolo(const Json& j, TremoloParams& out) {
    Object(j, {"rate", "depth"});
    Require(j, "rate");
    Positive(j, "rate", out.rate, 200);
    // Same idea as the delay's mix: naming a rate alone gives a tremolo of depth 0.5.
    out.depth = 0.5f;
    Number(j, "depth", out.depth, 0, 1);
}

// The count includes the first play, so 1 means no repeat, yet interval is still required. A
// gainStep above 1 makes later plays louder.
void SoundRecipeReader::ReadRepeat(const Json& j, RepeatParams& out) {
    Object(j, {"count", "interval", "gainStep", "jitter"});
    Require(j, "count");
    Whole(j, "count", out.count, 1, 16);
    Require(j, "interval");
    Positive(j, "interval", out.interval, SoundRecipe::kMaxDuration);
    Number(j, "gainStep", out.gainStep, 0, 2);
    Number(j, "jitter", out.jitter, 0, 1);
}

}  // namespace eng
