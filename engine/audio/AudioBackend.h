#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace eng {

// What plays sounds on channels: the SDL mixer, or the silent stand-in that
// keeps the same books without a device. AudioDevice drives it; nothing else
// touches a backend.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual bool silent() const = 0;
    virtual std::string description() const = 0;
    virtual int channelCount() const = 0;
    // Grows the channel pool; false when it cannot grow.
    virtual bool AddChannels(int count) = 0;

    // Starts a clip on a free channel with its volume (0..1) and pan (-1 left
    // .. 1 right) already set; returns the channel, or -1 when all are busy.
    // A looping clip started at an offset loops the whole clip.
    virtual int Start(const std::shared_ptr<const AudioClip>& clip, bool loop, double offsetSeconds, float volume,
                      float pan) = 0;
    virtual void Stop(int channel) = 0;
    virtual void Pause(int channel) = 0;
    virtual void Resume(int channel) = 0;
    virtual void SetMix(int channel, float volume, float pan) = 0;
    // True once a channel is free again: its sound ended by itself or was stopped.
    virtual bool IsFree(int channel) = 0;
    // Real seconds passed; the silent backend plays its sounds along this clock.
    virtual void Advance(double /*seconds*/) {}
};

}  // namespace eng
