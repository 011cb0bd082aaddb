#pragma once
#include <cstdint>
#include <utility>
#include <vector>

namespace eng {

// A sound described as data (content/sounds/<name>.json) and synthesised
// when first needed: layers mixed together, each a source shaped by an
// envelope, resonances, filters, distortion and an echo, optionally
// repeated; then reverb, gain and fades over the whole clip. The JSON keys
// are the member names below; "about" holds a note for people.
// SoundRecipeReader fills these from JSON.

enum class SourceKind { Tone, Noise, Click, Pulses, Dust };
enum class WaveShape { Sine, Square, Saw, Triangle };
enum class NoiseColor { White, Pink, Brown };
enum class FilterKind { LowPass, HighPass, BandPass, OnePoleLowPass, OnePoleHighPass };

// An overtone of a tone: frequency ratio, level, and its own decay time
// (seconds to fall by 60 dB; 0 lasts as long as the tone).
struct Partial {
    float ratio = 1;
    float gain = 1;
    float decay = 0;
};

struct SourceParams {
    SourceKind kind = SourceKind::Tone;
    WaveShape shape = WaveShape::Sine;
    NoiseColor color = NoiseColor::White;
    float frequency = 220;          // tone pitch, or the rate of pulses / dust impulses per second
    float frequencyTo = 0;          // 0: no glide
    float glideTime = 0;            // 0: the glide lasts the whole layer
    float vibratoRate = 0;          // Hz
    float vibratoDepth = 0;         // semitones
    float wander = 0;               // slow random pitch drift, semitones
    float wanderRate = 2;           // Hz
    float jitter = 0;               // pulses: 0 regular .. 1 very irregular timing
    float width = 0.002f;           // click / pulse / dust impulse width, seconds
    std::vector<Partial> partials;  // tones: overtones summed with the fundamental
};

// Attack/decay/sustain/release (decay and release fall exponentially), or
// a list of (time, level) points joined by straight lines.
struct EnvelopeParams {
    float attack = 0.005f;
    float decay = 0;
    float sustain = 1;
    float release = 0.01f;
    std::vector<std::pair<float, float>> points;
};

struct FilterParams {
    FilterKind kind = FilterKind::LowPass;
    float cutoff = 1000;
    float cutoffTo = 0;  // 0: no sweep; else swept exponentially over the layer
    float q = 0.707f;    // resonance (biquads only)
};

// A resonance of a parallel band-pass bank (a voice's vowel, a board's ring).
struct FormantParams {
    float frequency = 1000;
    float q = 4;
    float gain = 1;
};

struct DelayParams {
    float time = 0;  // 0: no echo
    float feedback = 0;
    float mix = 0;
};

struct TremoloParams {
    float rate = 0;  // 0: none
    float depth = 0;
};

// The layer played count times, interval seconds apart, each copy's level
// times gainStep, its start moved by up to jitter seconds (the same moves for
// every layer of the recipe, so layers repeated alike stay together).
struct RepeatParams {
    int count = 1;
    float interval = 0;
    float gainStep = 1;
    float jitter = 0;
};

struct LayerParams {
    SourceParams source;
    EnvelopeParams envelope;
    std::vector<FormantParams> formants;  // summed in parallel, before the filters
    std::vector<FilterParams> filters;    // one after the other
    float drive = 0;                      // soft-clip distortion amount, relative to the layer's peak; 0: none
    DelayParams delay;
    TremoloParams tremolo;
    RepeatParams repeat;
    float start = 0;
    float length = 0;  // 0: to the end of the clip
    float gain = 1;    // the layer's peak in the mix (each layer is brought to peak 1 first)
};

struct ReverbParams {
    float mix = 0;  // 0: none
    float size = 0.5f;
    float damping = 0.5f;
};

struct SoundRecipe {
    float duration = 1;
    int sampleRate = 22050;
    float gain = 1;
    float peak = 0;  // when set, the clip is scaled so its peak is this
    uint32_t seed = 1;
    bool loop = false;            // the ends are cross-faded so the clip repeats seamlessly
    float loopCrossfade = 0.25f;  // seconds
    float fadeIn = 0;
    float fadeOut = 0;
    ReverbParams reverb;
    std::vector<LayerParams> layers;

    static constexpr float kMaxDuration = 30.0f;
};

}  // namespace eng
