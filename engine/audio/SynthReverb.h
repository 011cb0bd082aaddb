#pragma once
#include <array>
#include <cstddef>
#include <vector>

#include "engine/audio/SoundRecipe.h"

namespace eng {

// A small mono room: four parallel damped combs into two all-passes. Enough
// to put a dry synthesised sound into a dark space.
class SynthReverb {
public:
    SynthReverb(const ReverbParams& recipe, int sampleRate);
    void Process(std::vector<float>& samples);

private:
    static constexpr size_t kCombs = 4;
    static constexpr size_t kAllPasses = 2;

    ReverbParams recipe_;
    float feedback_;
    float damp_;
    std::array<std::vector<float>, kCombs> combs_;
    std::array<std::vector<float>, kAllPasses> allPasses_;
};

}  // namespace eng
