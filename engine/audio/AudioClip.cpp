/*
 * Holds a sound in one of three forms, fixed by the constructor used: samples in memory, a recipe
 * still to be rendered, or a source file with a known length and no samples. Peak and Rms read
 * through samples(), which turns the recipe form into samples on first use, so a const call can do
 * heavy work.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/SoundSynth.h"

namespace eng {
namespace {

uint64_t NextSerial() {
    static uint64_t serial = 0;
    return ++serial;
}

double& SynthesisSeconds() {
    static double seconds = 0;
    return seconds;
}

}  // namespace

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)),
      sampleRate_(sampleRate),
      length_(sampleRate > 0 ? double(samples.size()) / double(sampleRate) : 0.0),
      samples_(std::move(samples)),
      serial_(NextSerial()) {}

// Members initialise in declaration order, so sampleRate_ and length_ read the recipe before
// recipe_ moves it away.
AudioClip::AudioClip(std::string name, SoundRecipe recipe)
    : name_(std::move(name)),
      sampleRate_(recipe.sampleRate),
      length_(double(SoundSynth::SampleCount(recipe)) / double(recipe.sampleRate)),
      recipe_(std::make_unique<SoundRecipe>(std::move(recipe))),
      serial_(NextSerial()) {}

AudioClip::AudioClip(std::string name, int sampleRate, double lengthSeconds, std::string sourceFile)
    : name_(std::move(name)),
      sampleRate_(sampleRate),
      length_(lengthSeconds),
      sourceFile_(std::move(sourceFile)),
      serial_(NextSerial()) {}

std::shared_ptr<const AudioClip> AudioClip::Silence(std::string name, double seconds) {
    constexpr int kRate = 22050;
    // Gives at least one sample, even for zero or negative seconds; 0.25 s makes 5512 samples
    // (5512.5 cut down).
    return std::make_shared<AudioClip>(std::move(name), kRate,
                                       std::vector<float>(size_t(std::max(1.0, seconds * kRate)), 0.0f));
}

const std::vector<float>& AudioClip::samples() const {
    if (recipe_) {
        const uint64_t before = SDL_GetPerformanceCounter();
        samples_ = SoundSynth::Render(*recipe_);
        // A null recipe_ marks the clip as rendered. Dropping it only after Render returns leaves
        // it in place for another try if Render throws.
        recipe_.reset();
        SynthesisSeconds() += double(SDL_GetPerformanceCounter() - before) / double(SDL_GetPerformanceFrequency());
    }
    return samples_;
}

double AudioClip::totalSynthesisSeconds() {
    return SynthesisSeconds();
}

float AudioClip::Peak() const {
    float peak = 0;
    for (float s : samples())
        peak = std::max(peak, std::fabs(s));
    return peak;
}

float AudioClip::Rms(size_t begin, size_t end) const {
    const std::vector<float>& s = samples();
    end = std::min(end, s.size());
    // An empty range would divide by zero. With end already cut to the clip, [90, 200) of 100
    // samples averages the last 10.
    if (begin >= end) return 0;
    double sum = 0;
    for (size_t i = begin; i < end; ++i)
        sum += double(s[i]) * s[i];
    return float(std::sqrt(sum / double(end - begin)));
}

}  // namespace eng
