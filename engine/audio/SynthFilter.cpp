/*
 * Set turns a cutoff into coefficients and ProcessBlock runs samples through them in place. Set
 * leaves the running state alone, so a cutoff can move in mid-sound without restarting the filter,
 * and a sound split into blocks continues where the last block ended.
 */
#include "engine/audio/SynthFilter.h"

#include <cmath>

#include "engine/core/Math.h"

namespace eng {
namespace {
constexpr float kTiny = 1e-20f;
}  // namespace

void SynthFilter::Set(FilterKind kind, float cutoff, float q, int sampleRate) {
    // Kept below half the sample rate, where the formulas hold: at 48000 Hz the ceiling is 23520.
    cutoff = Clamp(cutoff, 10.0f, float(sampleRate) * 0.49f);
    onePole_ = kind == FilterKind::OnePoleLowPass || kind == FilterKind::OnePoleHighPass;
    if (onePole_) {
        highPass_ = kind == FilterKind::OnePoleHighPass;
        // The share of the gap to the input closed per sample: 1000 Hz at 48000 Hz gives about
        // 0.123.
        a_ = 1.0f - std::exp(-2.0f * kPi * cutoff / float(sampleRate));
        return;
    }
    const float w = 2.0f * kPi * cutoff / float(sampleRate);
    const float cosw = std::cos(w);
    // q must be above 0, as it divides here. A larger q gives a smaller alpha and a sharper
    // resonance.
    const float alpha = std::sin(w) / (2.0f * q);
    const float a0 = 1.0f + alpha;
    float b0 = 0, b1 = 0, b2 = 0;
    switch (kind) {
        case FilterKind::HighPass:
            b0 = (1.0f + cosw) * 0.5f;
            b1 = -(1.0f + cosw);
            b2 = b0;
            break;
        case FilterKind::BandPass:  // constant 0 dB peak
            b0 = alpha;
            b1 = 0;
            b2 = -alpha;
            break;
        default:
            b0 = (1.0f - cosw) * 0.5f;
            b1 = 1.0f - cosw;
            b2 = b0;
            break;
    }
    // Dividing by a0 makes the output's own coefficient 1, so the sample loop needs no division.
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = -2.0f * cosw / a0;
    a2_ = (1.0f - alpha) / a0;
}

void SynthFilter::ProcessBlock(float* x, size_t count) {
    if (onePole_) {
        float low = lowState_;
        const float a = a_;
        for (size_t i = 0; i < count; ++i) {
            low += a * (x[i] - low);
            // High-pass is what the low-pass leaves over.
            x[i] = highPass_ ? x[i] - low : low;
        }
        lowState_ = std::fabs(low) < kTiny ? 0.0f : low;
        return;
    }
    float z1 = z1_, z2 = z2_;
    const float b0 = b0_, b1 = b1_, b2 = b2_, a1 = a1_, a2 = a2_;
    for (size_t i = 0; i < count; ++i) {
        const float in = x[i];
        const float y = b0 * in + z1;
        z1 = b1 * in - a1 * y + z2;
        z2 = b2 * in - a2 * y;
        x[i] = y;
    }
    // A decayed tail would sink into denormals, which are slow: call it silence.
    z1_ = std::fabs(z1) < kTiny ? 0.0f : z1;
    z2_ = std::fabs(z2) < kTiny ? 0.0f : z2;
}

}  // namespace eng
