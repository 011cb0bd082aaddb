#pragma once
#include <cstdint>

#include "engine/audio/SoundRecipe.h"

namespace eng {

// Seeded noise for the synthesiser, so a clip is identical on every load.
class NoiseGenerator {
public:
    explicit NoiseGenerator(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}

    // Uniform in [0, 1).
    float Uniform() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return float(state_ >> 8) * (1.0f / 16777216.0f);
    }
    float White() { return Uniform() * 2.0f - 1.0f; }
    // White, pink (-3 dB/octave) or brown (-6 dB/octave), all about the same loudness.
    float Next(NoiseColor color) {
        const float white = White();
        switch (color) {
            case NoiseColor::Pink:
                // Three one-pole stages spread over the band (an economical pink).
                p0_ = 0.99765f * p0_ + white * 0.0990460f;
                p1_ = 0.96300f * p1_ + white * 0.2965164f;
                p2_ = 0.57000f * p2_ + white * 1.0526913f;
                return (p0_ + p1_ + p2_ + white * 0.1848f) * 0.25f;
            case NoiseColor::Brown:
                // A leaky integrator: the leak keeps it from wandering off.
                brown_ = 0.996f * brown_ + white * 0.05f;
                return brown_ * 2.5f;
            default:
                return white;
        }
    }

private:
    uint32_t state_;
    float p0_ = 0, p1_ = 0, p2_ = 0, brown_ = 0;
};

}  // namespace eng
