#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/SoundRecipe.h"

namespace eng {

// A loaded sound: mono samples in -1..1 at its sample rate, its length and its
// name (its asset path, "sounds/footstep_1"). Clips are shared between every
// field that names them and never change once made.
//
// A clip made from a recipe is synthesised the first time its samples are
// asked for (by the mixer when it first plays, or by Prepare during a loading
// screen): its length is known without it, so loading and the silent backend
// never pay for synthesis. An Ogg file read while no mixer is open keeps only
// its length and file; the mixer decodes it itself.
class AudioClip {
public:
    AudioClip(std::string name, int sampleRate, std::vector<float> samples);
    AudioClip(std::string name, SoundRecipe recipe);
    AudioClip(std::string name, int sampleRate, double lengthSeconds, std::string sourceFile);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    static std::shared_ptr<const AudioClip> Silence(std::string name, double seconds);

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    double length() const { return length_; }
    // Synthesises a recipe clip on the first call.
    const std::vector<float>& samples() const;
    // Whether samples() is ready without synthesising.
    bool prepared() const { return !recipe_; }
    void Prepare() const { (void)samples(); }
    // A file the mixer should decode itself (empty for clips with samples).
    const std::string& sourceFile() const { return sourceFile_; }
    // Tells clips apart for caches that may outlive one.
    uint64_t serial() const { return serial_; }

    // Wall-clock seconds spent synthesising clips so far (a diagnostic).
    static double totalSynthesisSeconds();

    float Peak() const;
    // Root mean square of samples [begin, end).
    float Rms(size_t begin, size_t end) const;

private:
    std::string name_;
    int sampleRate_;
    double length_;
    mutable std::vector<float> samples_;
    mutable std::unique_ptr<SoundRecipe> recipe_;  // until synthesised
    std::string sourceFile_;
    uint64_t serial_;
};

}  // namespace eng
