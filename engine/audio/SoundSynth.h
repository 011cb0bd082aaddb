#pragma once
#include <cstddef>
#include <vector>

#include "engine/audio/SoundRecipe.h"

namespace eng {

// Renders a recipe to mono samples in -1..1 at the recipe's sample rate.
// Deterministic: the same recipe gives the same samples on every call.
class SoundSynth {
public:
    static std::vector<float> Render(const SoundRecipe& recipe);
    // How many samples Render gives, without rendering.
    static size_t SampleCount(const SoundRecipe& recipe);
};

}  // namespace eng
