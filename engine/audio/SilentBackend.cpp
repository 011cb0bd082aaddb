/*
 * Simulates playback with a clock per channel and no sound output. Start claims the first channel
 * that is not busy, Advance moves the unpaused ones on, and a channel becomes free through Stop or
 * by reaching its clip's end. Calls with an invalid channel are ignored, and IsFree reports such a
 * channel as free.
 */
#include "engine/audio/SilentBackend.h"

#include <algorithm>
#include <cmath>

namespace eng {

SilentBackend::SilentBackend(int channels, int maxChannels)
    : channels_(size_t(std::max(1, channels))), maxChannels_(std::max(channels, maxChannels)) {}

bool SilentBackend::AddChannels(int count) {
    if (int(channels_.size()) >= maxChannels_) return false;
    channels_.resize(size_t(std::min(maxChannels_, int(channels_.size()) + count)));
    return true;
}

int SilentBackend::Start(const std::shared_ptr<const AudioClip>& clip, bool loop, double offsetSeconds, float volume,
                         float pan) {
    for (size_t i = 0; i < channels_.size(); ++i) {
        Channel& c = channels_[i];
        if (c.busy) continue;
        c = Channel{true, false, loop, 0, clip ? clip->length() : 0, volume, pan};
        // An offset past the end wraps, looping or not: 5 s into a 2 s clip starts at 1 s. A null
        // clip has length 0 and ends at the next Advance.
        c.position = c.length > 0 ? std::fmod(std::max(0.0, offsetSeconds), c.length) : 0;
        return int(i);
    }
    return -1;
}

void SilentBackend::Stop(int channel) {
    if (Valid(channel)) channels_[size_t(channel)].busy = false;
}

void SilentBackend::Pause(int channel) {
    if (Valid(channel)) channels_[size_t(channel)].paused = true;
}

void SilentBackend::Resume(int channel) {
    if (Valid(channel)) channels_[size_t(channel)].paused = false;
}

void SilentBackend::SetMix(int channel, float volume, float pan) {
    if (!Valid(channel)) return;
    channels_[size_t(channel)].volume = volume;
    channels_[size_t(channel)].pan = pan;
}

bool SilentBackend::IsFree(int channel) {
    return !Valid(channel) || !channels_[size_t(channel)].busy;
}

void SilentBackend::Advance(double seconds) {
    for (Channel& c : channels_) {
        if (!c.busy || c.paused) continue;
        c.position += seconds;
        if (c.position < c.length) continue;
        // The overshoot carries into the next pass: 2.2 s in a 2 s loop becomes 0.2 s. A loop of
        // zero length is freed instead, as fmod by 0 gives NaN.
        if (c.loop && c.length > 0) {
            c.position = std::fmod(c.position, c.length);
        } else {
            c.busy = false;
        }
    }
}

}  // namespace eng
