#pragma once
#include <cstddef>

#include "engine/audio/SoundRecipe.h"

namespace eng {

// One filter of a synthesised layer: a biquad (RBJ cookbook shapes) or a
// one-pole. Set may be called between samples to sweep the cutoff.
class SynthFilter {
public:
    void Set(FilterKind kind, float cutoff, float q, int sampleRate);
    float Process(float x) {
        if (onePole_) {
            lowState_ += a_ * (x - lowState_);
            return highPass_ ? x - lowState_ : lowState_;
        }
        const float y = b0_ * x + z1_;
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return y;
    }
    // The same over a run of samples, in place; the state stays in registers.
    void ProcessBlock(float* x, size_t count);

private:
    bool onePole_ = false;
    bool highPass_ = false;
    float a_ = 1, lowState_ = 0;
    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float z1_ = 0, z2_ = 0;
};

}  // namespace eng
