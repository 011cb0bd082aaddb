/*
 * Hands out levels in order over Fill calls of whatever size, carrying the position and the
 * running factors or current segment from one call to the next, so one object serves one pass. A
 * recipe with points takes the straight-line path and ignores the ADSR values. The recipe is held
 * by reference and must outlive the object.
 */
#include "engine/audio/SynthEnvelope.h"

#include <algorithm>
#include <cmath>

namespace eng {

SynthEnvelope::SynthEnvelope(const EnvelopeParams& recipe, size_t activeSamples, int sampleRate)
    : recipe_(recipe), sampleRate_(float(sampleRate)) {
    attack_ = size_t(recipe.attack * sampleRate_);
    // Capped at the active length, or the unsigned subtraction below would wrap.
    const size_t release = std::min(activeSamples, size_t(recipe.release * sampleRate_));
    releaseStart_ = activeSamples - release;
    // A factor per sample, so that decay * sampleRate_ multiplications give e^-kDecayRate. A decay
    // of 0 drops to sustain one sample after the peak.
    decayStep_ = recipe.decay > 0 ? std::exp(-kDecayRate / (recipe.decay * sampleRate_)) : 0.0f;
    releaseStep_ = release > 0 ? std::exp(-kDecayRate / float(release)) : 0.0f;
    above_ = 1.0f - recipe.sustain;
    EnterSegment();
}

void SynthEnvelope::Fill(float* levels, size_t count) {
    if (recipe_.points.empty()) {
        FillAdsr(levels, count);
    } else {
        FillPoints(levels, count);
    }
}

void SynthEnvelope::FillAdsr(float* levels, size_t count) {
    size_t i = i_;
    float above = above_, releaseLevel = releaseLevel_;
    const float sustain = recipe_.sustain, invAttack = attack_ > 0 ? 1.0f / float(attack_) : 0.0f;
    for (size_t k = 0; k < count; ++k, ++i) {
        float level;
        if (i < attack_) {
            level = float(i) * invAttack;
        } else {
            level = sustain + above;
            above *= decayStep_;
        }
        // Release scales whatever attack or decay gives, so it may start before either has ended.
        if (i >= releaseStart_) {
            level *= releaseLevel;
            releaseLevel *= releaseStep_;
        }
        levels[k] = level;
    }
    i_ = i;
    above_ = above;
    releaseLevel_ = releaseLevel;
}

size_t SynthEnvelope::SampleOf(size_t point) const {
    return size_t(recipe_.points[point].first * sampleRate_);
}

void SynthEnvelope::EnterSegment() {
    const auto& pts = recipe_.points;
    if (pts.empty() || segment_ + 1 >= pts.size()) return;
    begin_ = SampleOf(segment_);
    end_ = SampleOf(segment_ + 1);
    from_ = pts[segment_].second;
    slope_ = end_ > begin_ ? (pts[segment_ + 1].second - from_) / float(end_ - begin_) : 0.0f;
}

void SynthEnvelope::FillPoints(float* levels, size_t count) {
    const auto& pts = recipe_.points;
    for (size_t k = 0; k < count; ++k, ++i_) {
        // A loop, since points that fall on the same sample make empty segments to be passed at
        // once.
        while (segment_ + 1 < pts.size() && i_ >= end_) {
            ++segment_;
            EnterSegment();
        }
        if (segment_ + 1 >= pts.size()) {
            levels[k] = pts.back().second;
        } else {
            // Before the first point its level holds; the test also keeps the unsigned difference
            // from wrapping.
            levels[k] = i_ < begin_ ? from_ : from_ + slope_ * float(i_ - begin_);
        }
    }
}

}  // namespace eng
