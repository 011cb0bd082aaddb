#include "engine/audio/SynthReverb.h"

namespace eng {
namespace {
// Mutually prime lengths (samples at 44.1 kHz) so the echoes do not line up.
constexpr int kCombLengths[] = {1116, 1277, 1422, 1557};
constexpr int kAllPassLengths[] = {556, 341};
constexpr float kFlush = 1e-18f;
}  // namespace

SynthReverb::SynthReverb(const ReverbParams& recipe, int sampleRate)
    : recipe_(recipe), feedback_(0.70f + 0.27f * recipe.size), damp_(recipe.damping * 0.5f) {
    const float scale = float(sampleRate) / 44100.0f * (0.6f + 0.8f * recipe.size);
    for (size_t c = 0; c < kCombs; ++c)
        combs_[c].assign(size_t(float(kCombLengths[c]) * scale) + 1, 0.0f);
    const float allPassScale = float(sampleRate) / 44100.0f;
    for (size_t a = 0; a < kAllPasses; ++a)
        allPasses_[a].assign(size_t(float(kAllPassLengths[a]) * allPassScale) + 1, 0.0f);
}

void SynthReverb::Process(std::vector<float>& samples) {
    if (recipe_.mix <= 0) return;
    const float dry = 1.0f - recipe_.mix * 0.5f, wetGain = recipe_.mix;
    const float keep = 1.0f - damp_, damp = damp_, feedback = feedback_;
    // The four combs run side by side in locals: their chains overlap.
    float* buffers[kCombs];
    size_t sizes[kCombs], index[kCombs] = {};
    float store[kCombs] = {};
    for (size_t c = 0; c < kCombs; ++c) {
        buffers[c] = combs_[c].data();
        sizes[c] = combs_[c].size();
    }
    float* pass[kAllPasses];
    size_t passSizes[kAllPasses], passIndex[kAllPasses] = {};
    for (size_t a = 0; a < kAllPasses; ++a) {
        pass[a] = allPasses_[a].data();
        passSizes[a] = allPasses_[a].size();
    }
    for (float& s : samples) {
        const float x = s;
        float wet = 0;
        for (size_t c = 0; c < kCombs; ++c) {
            const float out = buffers[c][index[c]];
            // Adding and taking away a tiny constant flushes values too small
            // for a float to zero: such denormals would slow every step.
            store[c] = (out * keep + store[c] * damp + kFlush) - kFlush;
            buffers[c][index[c]] = x + store[c] * feedback;
            if (++index[c] == sizes[c]) index[c] = 0;
            wet += out;
        }
        wet *= 0.25f;
        for (size_t a = 0; a < kAllPasses; ++a) {
            const float delayed = pass[a][passIndex[a]];
            pass[a][passIndex[a]] = wet + delayed * 0.5f;
            if (++passIndex[a] == passSizes[a]) passIndex[a] = 0;
            wet = delayed - wet * 0.5f;
        }
        s = x * dry + wet * wetGain;
    }
}

}  // namespace eng
