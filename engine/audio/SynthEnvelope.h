#pragma once
#include <cstddef>

#include "engine/audio/SoundRecipe.h"

namespace eng {

// A layer's level over its active samples: attack (linear), then decay
// towards sustain and release towards silence (both exponential, reaching
// -60 dB in their time), or straight lines between (time, level) points.
class SynthEnvelope {
public:
    SynthEnvelope(const EnvelopeParams& recipe, size_t activeSamples, int sampleRate);
    // The next count levels.
    void Fill(float* levels, size_t count);

    static constexpr float kDecayRate = 6.9f;  // e^-6.9 is -60 dB

private:
    void FillAdsr(float* levels, size_t count);
    void FillPoints(float* levels, size_t count);
    size_t SampleOf(size_t point) const;
    void EnterSegment();

    const EnvelopeParams& recipe_;
    float sampleRate_;
    size_t i_ = 0;
    // ADSR
    size_t attack_ = 0, releaseStart_ = 0;
    float decayStep_ = 0, releaseStep_ = 0, above_ = 0, releaseLevel_ = 1;
    // points
    size_t segment_ = 0, begin_ = 0, end_ = 0;
    float from_ = 0, slope_ = 0;
};

}  // namespace eng
