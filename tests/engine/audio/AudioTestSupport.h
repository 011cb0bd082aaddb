#pragma once
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/SilentBackend.h"
#include "engine/audio/SoundRecipeReader.h"
#include "engine/audio/SoundSynth.h"

// Installs a silent device for one test and takes it away after.
class SilentAudio {
public:
    explicit SilentAudio(int channels = 32, int maxChannels = 64) {
        auto backend = std::make_unique<eng::SilentBackend>(channels, maxChannels);
        backend_ = backend.get();
        device_ = std::make_unique<eng::AudioDevice>(std::move(backend));
        eng::AudioDevice::SetCurrent(device_.get());
    }
    ~SilentAudio() { eng::AudioDevice::SetCurrent(nullptr); }
    eng::AudioDevice& device() { return *device_; }
    eng::SilentBackend& backend() { return *backend_; }

private:
    eng::SilentBackend* backend_;
    std::unique_ptr<eng::AudioDevice> device_;
};

inline std::vector<float> RenderRecipe(const std::string& json) {
    return eng::SoundSynth::Render(eng::SoundRecipeReader::Read(nlohmann::json::parse(json), "test.json"));
}

inline std::shared_ptr<const eng::AudioClip> ClipOfSeconds(const std::string& name, double seconds) {
    return eng::AudioClip::Silence(name, seconds);
}

// RMS over consecutive windows of the given length.
inline std::vector<float> Envelope(const std::vector<float>& s, size_t window) {
    std::vector<float> out;
    for (size_t start = 0; start < s.size(); start += window) {
        double sum = 0;
        const size_t end = std::min(s.size(), start + window);
        for (size_t i = start; i < end; ++i)
            sum += double(s[i]) * s[i];
        out.push_back(float(std::sqrt(sum / double(end - start))));
    }
    return out;
}

// Local maxima of an envelope above a share of its highest value, at least
// minGap windows apart: the distinct bursts of energy a listener hears.
inline int CountEnergyPeaks(const std::vector<float>& env, float share, size_t minGap) {
    float top = 0;
    for (float e : env)
        top = std::max(top, e);
    int peaks = 0;
    size_t last = 0;
    bool any = false;
    for (size_t i = 0; i + 1 < env.size(); ++i) {
        const float before = i > 0 ? env[i - 1] : 0.0f;
        const bool local = env[i] >= before && env[i] > env[i + 1] && env[i] >= share * top;
        if (local && (!any || i - last >= minGap)) {
            ++peaks;
            last = i;
            any = true;
        }
    }
    return peaks;
}
