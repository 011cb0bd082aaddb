#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioGroup.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace eng {

struct AudioDeviceOptions {
    bool silent = false;  // headless runs and CI: no device is opened at all
    int sampleRate = 44100;
    int bufferSamples = 1024;
    int channels = 32;
    int maxChannels = 64;  // beyond this the quietest (then oldest) sound gives its channel up
};

// How one sound starts.
struct VoiceSettings {
    bool loop = false;
    double offset = 0;  // seconds into the clip
    float volume = 1;   // before the group's master volume
    float pan = 0;      // -1 left .. 1 right
    AudioGroup group = AudioGroup::Sfx;
    Ref<Object> owner;  // when set, the sound stops once the owner is destroyed
};

// The game's one sound output, opened by the app. Every sound that starts is
// a voice with an id; the device keeps the books (start counts per clip, what
// plays now and how loud) on whichever backend it has, so tests and the run
// report read the same numbers with or without a sound card.
// Main thread only.
class AudioDevice {
public:
    using VoiceId = uint64_t;  // 0 is none; ids are never reused, even across devices

    // The mixer, or the silent backend when options.silent is set or no device
    // can be opened (then one info line says so and the game goes on silent).
    static std::unique_ptr<AudioDevice> Open(const AudioDeviceOptions& options);
    explicit AudioDevice(std::unique_ptr<AudioBackend> backend);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // The device sources play on. Until one is installed (and after
    // SetCurrent(nullptr)) a private silent device, so a stray call never crashes.
    static AudioDevice& Current();
    static void SetCurrent(AudioDevice* device);

    bool silent() const { return backend_->silent(); }
    std::string description() const { return backend_->description(); }
    AudioBackend& backend() { return *backend_; }

    // 0 when the clip is empty or the sound lost the fight for a channel.
    VoiceId Play(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings);
    void Stop(VoiceId voice);
    void Pause(VoiceId voice);
    void Resume(VoiceId voice);
    void SetVoiceMix(VoiceId voice, float volume, float pan);
    // Started and not yet ended or stopped (paused sounds are active).
    bool IsActive(VoiceId voice) const;
    bool IsPaused(VoiceId voice) const;
    // Seconds into the clip, on the device's clock.
    double Position(VoiceId voice) const;
    void StopAll();

    // Once a frame with the real seconds passed: ends finished sounds and
    // those whose owner is gone.
    void Update(double realSeconds);

    // Master volumes, 0..1, applied on top of every voice of the group.
    void SetGroupVolume(AudioGroup group, float volume);
    float groupVolume(AudioGroup group) const { return groupVolumes_[size_t(group)]; }

    // The books.
    struct VoiceInfo {
        VoiceId id;
        std::string clip;
        float volume;  // the voice's own, before the group's
        float pan;
        AudioGroup group;
        bool loop;
        bool paused;
    };
    std::vector<VoiceInfo> voices() const;
    const std::map<std::string, int>& startCounts() const { return startCounts_; }
    int StartCount(const std::string& clipName) const;
    int stolenCount() const { return stolen_; }
    int droppedCount() const { return dropped_; }
    void ResetCounts();

private:
    struct Voice {
        VoiceId id;
        std::shared_ptr<const AudioClip> clip;
        int channel;
        VoiceSettings settings;
        bool owned;
        bool paused = false;
        double position = 0;
    };
    Voice* Find(VoiceId voice);
    const Voice* Find(VoiceId voice) const;
    float Effective(const Voice& v) const { return v.settings.volume * groupVolume(v.settings.group); }
    int StartOnChannel(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings);
    bool FreeAChannelFor(float volume);
    void Remove(VoiceId voice);

    std::unique_ptr<AudioBackend> backend_;
    std::vector<Voice> voices_;
    std::map<std::string, int> startCounts_;
    float groupVolumes_[2] = {1, 1};
    int stolen_ = 0;
    int dropped_ = 0;
};

}  // namespace eng
