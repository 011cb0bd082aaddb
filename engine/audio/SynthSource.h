#pragma once
#include <cstddef>
#include <vector>

#include "engine/audio/NoiseGenerator.h"
#include "engine/audio/SoundRecipe.h"

namespace eng {

// Writes a layer's raw sound (before envelope and filters) into the first
// activeSamples of out: a tone (plain wave or summed partials, with glide,
// vibrato and drift), coloured noise, a click, a train of pulses or random dust.
class SynthSource {
public:
    static void Render(const SourceParams& recipe, size_t activeSamples, int sampleRate, NoiseGenerator& noise,
                       std::vector<float>& out);

private:
    static void Tone(const SourceParams& recipe, size_t active, int sampleRate, NoiseGenerator& noise,
                     std::vector<float>& out);
    static void Noise(NoiseColor color, size_t active, NoiseGenerator& noise, std::vector<float>& out);
    static void Pulses(const SourceParams& recipe, size_t active, int sampleRate, NoiseGenerator& noise,
                       std::vector<float>& out);
    static void Dust(const SourceParams& recipe, size_t active, int sampleRate, NoiseGenerator& noise,
                     std::vector<float>& out);
};

}  // namespace eng
