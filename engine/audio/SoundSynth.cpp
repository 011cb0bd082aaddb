/*
 * Renders each layer on its own into a reusable buffer, adds it with its repeats to a mono mix,
 * then finishes the mix as a whole. Within a layer the signal runs from source through envelope
 * and tremolo, formants, filters, level and drive, to the echo. Stages keep their state between
 * blocks, so blocks must be processed in order. On the mix, the order is reverb, loop folding,
 * fades, and last the final scaling and clamp. The random generators are seeded from the recipe,
 * so nothing carries over between calls.
 */
#include "engine/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/NoiseGenerator.h"
#include "engine/audio/SineTable.h"
#include "engine/audio/SynthEnvelope.h"
#include "engine/audio/SynthFilter.h"
#include "engine/audio/SynthReverb.h"
#include "engine/audio/SynthSource.h"

namespace eng {
namespace {

// Also the size of the stack buffers in FormantBank and RenderLayer, so no stage may be handed
// more samples than this at once.
constexpr size_t kBlock = 64;  // samples per processing block; sweeps move once a block

// A filter whose cutoff may sweep exponentially over the layer's active part.
class SweptFilter {
public:
    // Keeps a reference to the recipe, so the FilterParams must outlive this object. An active
    // length of 0 is raised to 1 because it is a divisor below.
    SweptFilter(const FilterParams& recipe, size_t active, int sampleRate)
        : recipe_(recipe), sampleRate_(sampleRate), active_(std::max<size_t>(1, active)) {
        sweep_ = recipe.cutoffTo > 0 && recipe.cutoffTo != recipe.cutoff;
        ratio_ = sweep_ ? recipe.cutoffTo / recipe.cutoff : 1.0f;
        filter_.Set(recipe.kind, recipe.cutoff, recipe.q, sampleRate);
    }
    void ProcessBlock(size_t first, float* x, size_t count) {
        // The cutoff moves by equal ratios: from 200 to 800 the ratio is 4, and halfway it is 200
        // * 4^0.5 = 400. Blocks that begin after the active part skip the update, so the tail
        // rings at the last cutoff set.
        if (sweep_ && first <= active_) {
            const float t = float(first) / float(active_);
            filter_.Set(recipe_.kind, recipe_.cutoff * std::pow(ratio_, t), recipe_.q, sampleRate_);
        }
        filter_.ProcessBlock(x, count);
    }

private:
    const FilterParams& recipe_;
    int sampleRate_;
    size_t active_;
    bool sweep_;
    float ratio_;
    SynthFilter filter_;
};

// Amplitude wobble: a sine turned by rotation, renormalised every block.
class Tremolo {
public:
    Tremolo(const TremoloParams& t, int sampleRate) : depth_(t.rate > 0 ? t.depth : 0.0f) {
        // The step is the fraction of a cycle per sample. Its sine and cosine are looked up once,
        // and Apply then needs only multiplications.
        const float step = t.rate / float(sampleRate);
        stepCos_ = SineTable::Cos(step);
        stepSin_ = SineTable::Sin(step);
    }
    bool active() const { return depth_ > 0; }
    void Apply(float* levels, size_t count) {
        for (size_t k = 0; k < count; ++k) {
            // The factor runs between 1 - depth and 1. With depth 0.5 it starts at 0.75, since the
            // sine starts at 0, and swings from 0.5 to 1.
            levels[k] *= 1.0f - depth_ * (0.5f + 0.5f * sin_);
            // Held in a temporary because the next line still needs the old cosine.
            const float c = cos_ * stepCos_ - sin_ * stepSin_;
            sin_ = sin_ * stepCos_ + cos_ * stepSin_;
            cos_ = c;
        }
        // Rounding slowly changes the length of the rotating vector; without this the wobble would
        // drift in depth.
        const float norm = 1.0f / std::sqrt(cos_ * cos_ + sin_ * sin_);
        cos_ *= norm;
        sin_ *= norm;
    }

private:
    float depth_;
    float stepCos_, stepSin_;
    float cos_ = 1, sin_ = 0;
};

// Parallel band-passes summed: one source heard through several resonances.
class FormantBank {
public:
    FormantBank(const std::vector<FormantParams>& formants, int sampleRate) : gains_(formants.size()) {
        filters_.resize(formants.size());
        for (size_t i = 0; i < formants.size(); ++i) {
            filters_[i].Set(FilterKind::BandPass, formants[i].frequency, formants[i].q, sampleRate);
            gains_[i] = formants[i].gain;
        }
    }
    bool active() const { return !filters_.empty(); }
    void ProcessBlock(float* x, size_t count) {
        float sum[kBlock] = {};
        float band[kBlock];
        for (size_t f = 0; f < filters_.size(); ++f) {
            // Filters work in place, so each band starts from its own copy of the input. The sum
            // then replaces x, and none of the unfiltered signal remains.
            std::copy(x, x + count, band);
            filters_[f].ProcessBlock(band, count);
            for (size_t k = 0; k < count; ++k)
                sum[k] += band[k] * gains_[f];
        }
        std::copy(sum, sum + count, x);
    }

private:
    std::vector<SynthFilter> filters_;
    std::vector<float> gains_;
};

class Echo {
public:
    // The line holds one delay time of samples, so 0.25 s at 44100 is 11025. It stays empty when
    // time or mix is 0, and Process must then not be called.
    Echo(const DelayParams& d, int sampleRate)
        : feedback_(d.feedback),
          mix_(d.mix),
          line_(d.time > 0 && d.mix > 0 ? std::max<size_t>(1, size_t(d.time * float(sampleRate))) : 0, 0.0f) {}
    bool active() const { return !line_.empty(); }
    void Process(float* x, size_t count) {
        for (size_t k = 0; k < count; ++k) {
            const float delayed = line_[index_];
            // Stores the input before the echo is mixed into x, so only feedback controls how
            // echoes build up and mix affects just what is heard.
            line_[index_] = x[k] + delayed * feedback_;
            if (++index_ == line_.size()) index_ = 0;
            x[k] += delayed * mix_;
        }
    }

private:
    float feedback_, mix_;
    std::vector<float> line_;
    size_t index_ = 0;
};

// How long a layer keeps sounding after its envelope ends: filter ringing and echoes.
float TailSeconds(const LayerParams& layer) {
    float tail = 0.05f;
    // A resonance rings longer the higher its q and the lower its frequency. The longest ring
    // wins, and a sweep counts at its lower end.
    for (const FormantParams& f : layer.formants)
        tail = std::max(tail, SynthEnvelope::kDecayRate * f.q / (kPi * f.frequency));
    for (const FilterParams& f : layer.filters) {
        const float lowest = f.cutoffTo > 0 ? std::min(f.cutoff, f.cutoffTo) : f.cutoff;
        tail = std::max(tail, SynthEnvelope::kDecayRate * std::max(f.q, 0.707f) / (kPi * lowest));
    }
    if (layer.delay.time > 0 && layer.delay.mix > 0) {
        // Counts echoes until they fall to a thousandth: feedback 0.5 gives about 10, so a 0.25 s
        // delay adds roughly 2.7 s. Very small feedback counts as one echo, which also avoids the
        // logarithm of 0.
        const float echoes = layer.delay.feedback > 0.01f ? std::log(0.001f) / std::log(layer.delay.feedback) : 1.0f;
        tail += layer.delay.time * (echoes + 1.0f);
    }
    return std::min(tail, 4.0f);
}

// An explicit length wins, then the time of the last envelope point, then all the room there is.
// Points that all sit at time 0 also fall through to the last case.
size_t ActiveSamples(const LayerParams& layer, size_t available, int sampleRate) {
    float seconds = layer.length;
    if (seconds <= 0 && !layer.envelope.points.empty()) seconds = layer.envelope.points.back().first;
    if (seconds <= 0) return available;
    return std::min(available, size_t(seconds * float(sampleRate)));
}

// One layer from its start to the end of the clip (its tail included), into
// out (resized, reused between layers): the source, then stage by stage over
// short blocks that stay in cache.
void RenderLayer(const LayerParams& layer, int sampleRate, size_t available, uint32_t seed, std::vector<float>& out) {
    NoiseGenerator noise(seed);
    const size_t active = ActiveSamples(layer, available, sampleRate);
    const size_t length = std::min(available, active + size_t(TailSeconds(layer) * float(sampleRate)));
    out.assign(length, 0.0f);
    SynthSource::Render(layer.source, active, sampleRate, noise, out);

    SynthEnvelope envelope(layer.envelope, active, sampleRate);
    Tremolo tremolo(layer.tremolo, sampleRate);
    FormantBank formants(layer.formants, sampleRate);
    std::vector<SweptFilter> filters;
    filters.reserve(layer.filters.size());
    for (const FilterParams& f : layer.filters)
        filters.emplace_back(f, active, sampleRate);
    Echo echo(layer.delay, sampleRate);
    float levels[kBlock];
    float peak = 0;
    for (size_t first = 0; first < length; first += kBlock) {
        const size_t count = std::min(kBlock, length - first);
        float* x = out.data() + first;
        // Samples of this block before the active part ends. With 100 active samples the first
        // block has 64 and the second 36; the other 28 are set to zero, while filters keep running
        // on them to ring out.
        const size_t shaped = first < active ? std::min(count, active - first) : 0;
        envelope.Fill(levels, shaped);
        if (tremolo.active()) tremolo.Apply(levels, shaped);
        for (size_t k = 0; k < shaped; ++k)
            x[k] *= levels[k];
        for (size_t k = shaped; k < count; ++k)
            x[k] = 0;
        if (formants.active()) formants.ProcessBlock(x, count);
        for (SweptFilter& f : filters)
            f.ProcessBlock(first, x, count);
        for (size_t k = 0; k < count; ++k)
            peak = std::max(peak, std::fabs(x[k]));
    }
    // A layer's gain is its peak level in the mix, whatever its source and
    // filters did to its loudness; drive saturates relative to that peak, so
    // the same amount colours any layer alike.
    const float drive = layer.drive;
    // The peak is known only after the whole layer has been filtered, hence the second pass. A
    // silent layer gets 0 here instead of a division by zero.
    const float toUnit = peak > 0 ? 1.0f / peak : 0.0f;
    // The loudest sample leaves the drive stage as tanh(drive), so dividing by that brings it back
    // to exactly the layer's gain. For drive 2 the divisor is about 0.964.
    const float gain = drive > 0 ? layer.gain / std::tanh(drive) : layer.gain;
    for (size_t first = 0; first < length; first += kBlock) {
        const size_t count = std::min(kBlock, length - first);
        float* x = out.data() + first;
        for (size_t k = 0; k < count; ++k)
            x[k] *= toUnit;
        if (drive > 0) {
            for (size_t k = 0; k < count; ++k)
                x[k] = std::tanh(x[k] * drive);
        }
        for (size_t k = 0; k < count; ++k)
            x[k] *= gain;
        // Comes after the level is set, so echoes add on top of the gain and are not saturated by
        // the drive.
        if (echo.active()) echo.Process(x, count);
    }
}

void MixLayer(const LayerParams& layer, int sampleRate, uint32_t seed, uint32_t timingSeed,
              std::vector<float>& rendered, std::vector<float>& mix) {
    // Timing has its own generator, so the amount of noise a layer draws cannot shift its repeats.
    // Render passes the same timing seed to every layer, so layers with equal repeat settings stay
    // together.
    NoiseGenerator timing(timingSeed);
    const size_t first = size_t(layer.start * float(sampleRate));
    // Must come before the subtraction below, which would wrap around for a start past the end.
    if (first >= mix.size()) return;
    RenderLayer(layer, sampleRate, mix.size() - first, seed, rendered);
    float gain = 1;
    // The layer is rendered once and added repeatedly. Interval 0.5 and gainStep 0.5 with count 3
    // give plays at 0, 0.5 and 1 s with gains 1, 0.5 and 0.25, plus jitter on all but the first.
    // Parts past the end are cut off.
    for (int r = 0; r < layer.repeat.count; ++r) {
        const float jitter = r > 0 ? layer.repeat.jitter * timing.Uniform() : 0.0f;
        const size_t at = first + size_t((float(r) * layer.repeat.interval + jitter) * float(sampleRate));
        const size_t count = at < mix.size() ? std::min(rendered.size(), mix.size() - at) : 0;
        for (size_t i = 0; i < count; ++i)
            mix[at + i] += rendered[i] * gain;
        gain *= layer.repeat.gainStep;
    }
}

// Each fade is clipped to the buffer, and a length of 0 skips its loop and so the division. The
// very first and last samples of a fade become 0.
void ApplyFades(const SoundRecipe& r, std::vector<float>& out) {
    const size_t fadeIn = std::min(out.size(), size_t(r.fadeIn * float(r.sampleRate)));
    const size_t fadeOut = std::min(out.size(), size_t(r.fadeOut * float(r.sampleRate)));
    for (size_t i = 0; i < fadeIn; ++i)
        out[i] *= float(i) / float(fadeIn);
    for (size_t i = 0; i < fadeOut; ++i)
        out[out.size() - 1 - i] *= float(i) / float(fadeOut);
}

// The extra tail rendered past the loop's end is folded over its head with
// an equal-power cross-fade; then the loop is turned to start where the
// signal crosses zero, so it repeats without a seam or a click.
void MakeSeamlessLoop(size_t loopSamples, std::vector<float>& out) {
    const size_t fade = out.size() - loopSamples;
    for (size_t i = 0; i < fade; ++i) {
        // A quarter turn: the head rises as a sine while the tail falls as a cosine. At i = 0 the
        // output is purely out[loopSamples], the sample that naturally follows the loop's last
        // one, so the seam is continuous.
        const float w = float(i) / float(fade) * 0.25f;
        out[i] = out[i] * SineTable::Sin(w) + out[loopSamples + i] * SineTable::Cos(w);
    }
    out.resize(loopSamples);
    size_t best = 0;
    float bestValue = 1e9f;
    for (size_t k = 1; k < out.size(); ++k) {
        // Two quiet neighbours mark the spot, because they become the last and first samples after
        // the rotation. On a tie the earliest is kept.
        const float v = std::fabs(out[k]) + std::fabs(out[k - 1]);
        if (v < bestValue) {
            bestValue = v;
            best = k;
        }
    }
    std::rotate(out.begin(), out.begin() + std::ptrdiff_t(best), out.end());
}

void Finish(const SoundRecipe& r, std::vector<float>& out) {
    float peak = 0;
    for (float& s : out) {
        // Cleared before measuring, since a single infinity would otherwise become the peak and
        // scale the rest to silence.
        if (!std::isfinite(s)) s = 0;
        peak = std::max(peak, std::fabs(s));
    }
    // A wanted peak overrides gain: with peak 0.9 and a loudest sample of 3 the scale is 0.3. A
    // silent mix takes the gain branch, which avoids dividing by 0.
    const float scale = r.peak > 0 && peak > 0 ? r.peak / peak : r.gain;
    for (float& s : out)
        s = Clamp(s * scale, -1.0f, 1.0f);
}

}  // namespace

size_t SoundSynth::SampleCount(const SoundRecipe& recipe) {
    return std::max<size_t>(1, size_t(recipe.duration * float(recipe.sampleRate)));
}

std::vector<float> SoundSynth::Render(const SoundRecipe& recipe) {
    const size_t clipSamples = SampleCount(recipe);
    // A loop is rendered longer than the clip by the cross-fade, and MakeSeamlessLoop folds that
    // surplus back, so the result still has SampleCount samples.
    const size_t extra = recipe.loop ? size_t(recipe.loopCrossfade * float(recipe.sampleRate)) : 0;
    std::vector<float> mix(clipSamples + extra, 0.0f);
    std::vector<float> layerSamples;
    layerSamples.reserve(mix.size());
    for (size_t i = 0; i < recipe.layers.size(); ++i) {
        // Unsigned arithmetic wraps by definition, so the seed is repeatable. Using i + 1
        // separates the layers even for recipe seed 0: 40503, then 81006.
        const uint32_t seed = recipe.seed * 2654435761u + uint32_t(i + 1) * 40503u;
        MixLayer(recipe.layers[i], recipe.sampleRate, seed, recipe.seed ^ 0xA5A5A5A5u, layerSamples, mix);
    }
    // Runs before the loop is folded, so reverberation past the loop's end is carried into its
    // head.
    if (recipe.reverb.mix > 0) SynthReverb(recipe.reverb, recipe.sampleRate).Process(mix);
    if (recipe.loop && extra > 0) MakeSeamlessLoop(clipSamples, mix);
    ApplyFades(recipe, mix);
    Finish(recipe, mix);
    return mix;
}

}  // namespace eng
