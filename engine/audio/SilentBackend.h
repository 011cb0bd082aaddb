#pragma once
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace eng {

// Plays nothing, but keeps time: each channel advances with Advance() and a
// non-looping sound frees its channel when its clip's length has passed.
class SilentBackend : public AudioBackend {
public:
    explicit SilentBackend(int channels = 32, int maxChannels = 64);

    bool silent() const override { return true; }
    std::string description() const override { return "silent"; }
    int channelCount() const override { return int(channels_.size()); }
    bool AddChannels(int count) override;
    int Start(const std::shared_ptr<const AudioClip>& clip, bool loop, double offsetSeconds, float volume,
              float pan) override;
    void Stop(int channel) override;
    void Pause(int channel) override;
    void Resume(int channel) override;
    void SetMix(int channel, float volume, float pan) override;
    bool IsFree(int channel) override;
    void Advance(double seconds) override;

    // What a channel would be playing at, for tests.
    float volumeOf(int channel) const { return Valid(channel) ? channels_[size_t(channel)].volume : 0.0f; }
    float panOf(int channel) const { return Valid(channel) ? channels_[size_t(channel)].pan : 0.0f; }

private:
    struct Channel {
        bool busy = false;
        bool paused = false;
        bool loop = false;
        double position = 0;
        double length = 0;
        float volume = 0;
        float pan = 0;
    };
    bool Valid(int channel) const { return channel >= 0 && size_t(channel) < channels_.size(); }

    std::vector<Channel> channels_;
    int maxChannels_;
};

}  // namespace eng
