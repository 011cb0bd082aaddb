/*
 * Render picks one generator by the recipe's kind. Tone and Pulses both draw their frequency from
 * a PitchCurve, in blocks of kStep samples; Click, Pulses and Dust are all built from AddBump.
 * Tone and Noise overwrite out, while the bumps add to it, so out must already be sized, and
 * zeroed for those kinds. Random values come from the caller's generator in a fixed order, so an
 * added, removed or reordered draw changes each value after it.
 */
#include "engine/audio/SynthSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/SineTable.h"
#include "engine/audio/SynthEnvelope.h"

namespace eng {
namespace {

// Band-limiting correction at a waveform's jump (polyBLEP), so saws and
// squares do not fizz with aliasing.
float PolyBlep(float t, float dt) {
    // Here t is the phase since the jump and dt the phase step per sample, so only the samples
    // next to a jump are altered. The result is -1 right at the jump and fades to 0 one step
    // later; the branch below rises from 0 to +1 just before it. A dt of 0 enters neither branch,
    // so nothing divides by zero.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

float Wave(WaveShape shape, float phase, float dt) {
    switch (shape) {
        case WaveShape::Square: {
            // The square jumps up at phase 0 and down at 0.5; shifting by half a turn brings the
            // second jump to 0, where PolyBlep expects it. At phase 0 the sum is 1 - 1 - 0 = 0,
            // the middle of the jump.
            float shifted = phase + 0.5f;
            if (shifted >= 1.0f) shifted -= 1.0f;
            return (phase < 0.5f ? 1.0f : -1.0f) + PolyBlep(phase, dt) - PolyBlep(shifted, dt);
        }
        case WaveShape::Saw:
            // The saw falls from 1 to -1 at the wrap, so the correction is subtracted: phase 0
            // gives -1 + 1 = 0.
            return 2.0f * phase - 1.0f - PolyBlep(phase, dt);
        case WaveShape::Triangle:
            // Runs from -1 at phase 0 to 1 at 0.5 and back. It has no jumps, so it needs no
            // correction.
            return 1.0f - 4.0f * std::fabs(phase - 0.5f);
        default:
            return SineTable::Sin(phase);
    }
}

// Slow random drift in -1..1: random targets joined by cosine steps.
class Wander {
public:
    // from_ is declared before to_, so it takes the first draw whatever the order written here.
    Wander(float stepsPerCycle, NoiseGenerator& noise)
        : step_(1.0f / std::max(1.0f, stepsPerCycle)), noise_(noise), from_(noise.White()), to_(noise.White()) {}
    float Next() {
        t_ += step_;
        if (t_ >= 1.0f) {
            // Subtracting 1 rather than resetting to 0 keeps the overshoot, so the average rate
            // stays true.
            t_ -= 1.0f;
            from_ = to_;
            to_ = noise_.White();
        }
        // Half a turn of cosine eases s from 0 to 1 with a flat slope at both ends, so targets
        // join without a corner.
        const float s = 0.5f - 0.5f * SineTable::Cos(t_ * 0.5f);
        return from_ + (to_ - from_) * s;
    }

private:
    float step_;
    NoiseGenerator& noise_;
    float from_, to_;
    float t_ = 0;
};

// Pitch (or pulse rate) over time: exponential glide, vibrato and drift.
// Worked out every kStep samples and joined by straight lines.
class PitchCurve {
public:
    static constexpr size_t kStep = 32;

    // Wander advances once per kStep samples, so its steps per cycle are the sample rate divided
    // by wanderRate * kStep. It draws two noise values even when the recipe has no wander.
    PitchCurve(const SourceParams& s, size_t activeSamples, int sampleRate, NoiseGenerator& noise)
        : recipe_(s),
          sampleRate_(float(sampleRate)),
          wander_(float(sampleRate) / (s.wanderRate * float(kStep)), noise) {
        // With no glide time the glide lasts for the whole active length.
        const float glideSeconds = s.glideTime > 0 ? s.glideTime : float(activeSamples) / sampleRate_;
        glideSamples_ = std::max(1.0f, glideSeconds * sampleRate_);
        ratio_ = s.frequencyTo > 0 ? s.frequencyTo / s.frequency : 1.0f;
        to_ = Exact(0);
    }
    // Frequencies in Hz of samples [first, first + kStep).
    void FillStep(size_t first, float* out) {
        // Each block starts at the value the last one ended on, so first must go 0, kStep, 2 *
        // kStep and so on. A skipped or repeated call would break the curve and put the drift out
        // of step.
        const float from = to_;
        to_ = Exact(first + kStep);
        const float slope = (to_ - from) * (1.0f / float(kStep));
        for (size_t k = 0; k < kStep; ++k)
            out[k] = from + slope * float(k);
    }

private:
    float Exact(size_t i) {
        float f = recipe_.frequency;
        // Equal times give equal pitch ratios: halfway from 440 to 880 Hz is about 622, not 660.
        // The min holds the final pitch once the glide is over.
        if (ratio_ != 1.0f) f *= std::pow(ratio_, std::min(1.0f, float(i) / glideSamples_));
        float semitones = 0;
        if (recipe_.vibratoDepth > 0)
            semitones += recipe_.vibratoDepth * SineTable::Sin(recipe_.vibratoRate * float(i) / sampleRate_);
        if (recipe_.wander > 0) semitones += recipe_.wander * wander_.Next();
        // Vibrato and drift add up in semitones, so 12 doubles the frequency at any pitch.
        if (semitones != 0) f *= std::exp2(semitones / 12.0f);
        return f;
    }

    const SourceParams& recipe_;
    float sampleRate_;
    Wander wander_;
    float glideSamples_;
    float ratio_;
    float to_ = 0;
};

// Adds a smooth raised-cosine bump, the shape of every click and pulse.
void AddBump(std::vector<float>& out, size_t at, size_t width, float amplitude) {
    // The curve below starts at 0, so a one-sample bump would be silent; it is written at full
    // amplitude instead. A width of 4 gives 0, 0.5, 1, 0.5 times the amplitude.
    if (width <= 1) {
        if (at < out.size()) out[at] += amplitude;
        return;
    }
    const float inv = 1.0f / float(width);
    // A bump near the end is cut off at out's size, not at the active length.
    for (size_t k = 0; k < width && at + k < out.size(); ++k)
        out[at + k] += amplitude * (0.5f - 0.5f * SineTable::Cos(float(k) * inv));
}

size_t WidthInSamples(float seconds, int sampleRate) {
    return size_t(seconds * float(sampleRate));
}

}  // namespace

void SynthSource::Render(const SourceParams& recipe, size_t active, int sampleRate, NoiseGenerator& noise,
                         std::vector<float>& out) {
    // Tone and Noise index out without further checks and rely on this cap.
    active = std::min(active, out.size());
    switch (recipe.kind) {
        case SourceKind::Tone:
            Tone(recipe, active, sampleRate, noise, out);
            break;
        case SourceKind::Noise:
            Noise(recipe.color, active, noise, out);
            break;
        case SourceKind::Click:
            AddBump(out, 0, std::max<size_t>(1, WidthInSamples(recipe.width, sampleRate)), 1.0f);
            break;
        case SourceKind::Pulses:
            Pulses(recipe, active, sampleRate, noise, out);
            break;
        case SourceKind::Dust:
            Dust(recipe, active, sampleRate, noise, out);
            break;
    }
}

void SynthSource::Tone(const SourceParams& s, size_t active, int sampleRate, NoiseGenerator& noise,
                       std::vector<float>& out) {
    PitchCurve pitch(s, active, sampleRate, noise);
    const float inv = 1.0f / float(sampleRate);
    const size_t partials = s.partials.size();
    std::vector<float> phases(partials, 0.0f), levels(partials), decays(partials, 1.0f);
    for (size_t p = 0; p < partials; ++p) {
        levels[p] = s.partials[p].gain;
        // A factor per sample that takes the partial down 60 dB in its decay time. Without a decay
        // the factor stays 1 and the level holds.
        if (s.partials[p].decay > 0) decays[p] = std::exp(-SynthEnvelope::kDecayRate * inv / s.partials[p].decay);
    }
    float frequency[PitchCurve::kStep];
    float phase = 0;
    for (size_t first = 0; first < active; first += PitchCurve::kStep) {
        pitch.FillStep(first, frequency);
        // FillStep writes a full block, but the last one may be only partly used.
        const size_t count = std::min(PitchCurve::kStep, active - first);
        float* x = out.data() + first;
        for (size_t k = 0; k < count; ++k) {
            const float dt = frequency[k] * inv;
            // Without partials the recipe's plain wave shape is used.
            if (partials == 0) {
                x[k] = Wave(s.shape, phase, dt);
                phase += dt;
                if (phase >= 1.0f) phase -= 1.0f;
                continue;
            }
            float sum = 0;
            for (size_t p = 0; p < partials; ++p) {
                const float step = dt * s.partials[p].ratio;
                if (step < 0.5f) sum += levels[p] * SineTable::Sin(phases[p]);  // above Nyquist: left out
                // The phase and decay move on even while a partial is left out, so a glide that
                // brings it back finds it where it would have been.
                phases[p] += step;
                // A high ratio can step over more than one turn, so all whole turns are removed.
                if (phases[p] >= 1.0f) phases[p] -= float(int(phases[p]));
                levels[p] *= decays[p];
            }
            x[k] = sum;
        }
    }
}

void SynthSource::Noise(NoiseColor color, size_t active, NoiseGenerator& noise, std::vector<float>& out) {
    for (size_t i = 0; i < active; ++i)
        out[i] = noise.Next(color);
}

void SynthSource::Pulses(const SourceParams& s, size_t active, int sampleRate, NoiseGenerator& noise,
                         std::vector<float>& out) {
    PitchCurve rate(s, active, sampleRate, noise);
    const size_t width = WidthInSamples(s.width, sampleRate);
    float frequency[PitchCurve::kStep];
    // The time of the next pulse in samples, with its fraction. The start at 0 puts a pulse on the
    // first sample.
    double next = 0;
    for (size_t first = 0; first < active; first += PitchCurve::kStep) {
        rate.FillStep(first, frequency);
        const size_t count = std::min(PitchCurve::kStep, active - first);
        for (size_t k = 0; k < count; ++k) {
            const size_t i = first + k;
            if (double(i) < next) continue;
            // Jitter varies both strength and spacing; 0 gives full, even pulses, 441 samples
            // apart for 100 Hz at 44100 Hz.
            AddBump(out, i, width, 1.0f - s.jitter * 0.5f * noise.Uniform());
            const float spread = 1.0f + s.jitter * 0.9f * noise.White();
            next = double(i) + double(sampleRate) / double(frequency[k]) * double(spread);
        }
    }
}

void SynthSource::Dust(const SourceParams& s, size_t active, int sampleRate, NoiseGenerator& noise,
                       std::vector<float>& out) {
    // Here frequency is a density: the chance per sample that a grain starts. Grains may overlap
    // and then add up.
    const float chance = s.frequency / float(sampleRate);
    const size_t width = WidthInSamples(s.width, sampleRate);
    for (size_t i = 0; i < active; ++i) {
        if (noise.Uniform() < chance) AddBump(out, i, width, noise.White());
    }
}

}  // namespace eng
