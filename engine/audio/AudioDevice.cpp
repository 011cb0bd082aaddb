/*
 * Books every started clip as a Voice tied to one backend channel. Play gets a channel through
 * StartOnChannel, which grows or steals through FreeAChannelFor, and appends the voice; control
 * calls look the id up, pass the change to its channel and ignore ids no longer booked. A voice
 * that ends by itself stays booked until the next Update or until Play reuses its channel. voices_
 * stays in start order, and stealing depends on that to find the oldest.
 */
#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/MixerBackend.h"
#include "engine/audio/SilentBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace eng {
namespace {

AudioDevice* gCurrent = nullptr;

// One counter serves all devices, so an id kept across SetCurrent finds nothing on the new device
// instead of hitting another sound. It starts at 1, which leaves 0 free for none.
AudioDevice::VoiceId NextVoiceId() {
    static AudioDevice::VoiceId next = 0;
    return ++next;
}

constexpr int kChannelsPerGrowth = 8;

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open(const AudioDeviceOptions& options) {
    if (!options.silent) {
        MixerBackend::Options mixer{options.sampleRate, options.bufferSamples, options.channels, options.maxChannels};
        std::string error;
        if (auto backend = MixerBackend::Open(mixer, &error)) return std::make_unique<AudioDevice>(std::move(backend));
        Log::Info("audio: no sound device (" + error + "); the game runs silent");
    }
    return std::make_unique<AudioDevice>(std::make_unique<SilentBackend>(options.channels, options.maxChannels));
}

AudioDevice::AudioDevice(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {}

AudioDevice::~AudioDevice() {
    StopAll();
    // Another device may have been installed since, and that one has to stay current.
    if (gCurrent == this) gCurrent = nullptr;
}

AudioDevice& AudioDevice::Current() {
    if (gCurrent) return *gCurrent;
    static AudioDevice fallback(std::make_unique<SilentBackend>());
    return fallback;
}

void AudioDevice::SetCurrent(AudioDevice* device) {
    gCurrent = device;
}

AudioDevice::Voice* AudioDevice::Find(VoiceId voice) {
    for (Voice& v : voices_) {
        if (v.id == voice) return &v;
    }
    return nullptr;
}

const AudioDevice::Voice* AudioDevice::Find(VoiceId voice) const {
    for (const Voice& v : voices_) {
        if (v.id == voice) return &v;
    }
    return nullptr;
}

// Gives up the channel of the quietest sound (the oldest among equals), unless
// the new sound would be quieter still.
bool AudioDevice::FreeAChannelFor(float volume) {
    if (backend_->AddChannels(kChannelsPerGrowth)) return true;
    const Voice* victim = nullptr;
    for (const Voice& v : voices_) {
        // The strict comparison keeps the earliest among equals. With voices at 0.5, 0.2 and 0.2,
        // a new sound at 0.2 takes the second one's channel, while a new sound at 0.1 is refused.
        if (!victim || Effective(v) < Effective(*victim)) victim = &v;
    }
    if (!victim || Effective(*victim) > volume) return false;
    backend_->Stop(victim->channel);
    Remove(victim->id);
    ++stolen_;
    return true;
}

int AudioDevice::StartOnChannel(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) {
    const float volume = settings.volume * groupVolume(settings.group);
    // A failed Start is tried again once FreeAChannelFor has added channels or stopped a voice,
    // with three starts at most. The -1 makes Play count the sound as dropped.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int channel = backend_->Start(clip, settings.loop, settings.offset, volume, settings.pan);
        if (channel >= 0) return channel;
        if (!FreeAChannelFor(volume)) break;
    }
    return -1;
}

AudioDevice::VoiceId AudioDevice::Play(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) {
    if (!clip) return 0;
    const int channel = StartOnChannel(clip, settings);
    if (channel < 0) {
        ++dropped_;
        return 0;
    }
    // A voice still booked on this channel ended since the last update.
    std::erase_if(voices_, [channel](const Voice& v) { return v.channel == channel; });
    // At most one voice a channel: room for all of them once, not a regrowth on a busy frame.
    if (const size_t channels = size_t(std::max(0, backend_->channelCount())); voices_.capacity() < channels)
        voices_.reserve(channels);
    // owned remembers that an owner was given. Once that owner is destroyed the Ref tests false,
    // just like one never set, and Update has to tell the two apart.
    Voice voice{NextVoiceId(), clip, channel, settings, bool(settings.owner)};
    // An offset past the end wraps, so 2.5 s into a 1 s clip is booked as 0.5. A zero length skips
    // fmod, which would give NaN.
    voice.position = clip->length() > 0 ? std::fmod(std::max(0.0, settings.offset), clip->length()) : 0;
    voices_.push_back(std::move(voice));
    ++startCounts_[clip->name()];
    return voices_.back().id;
}

void AudioDevice::Remove(VoiceId voice) {
    std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

void AudioDevice::Stop(VoiceId voice) {
    if (Voice* v = Find(voice)) {
        backend_->Stop(v->channel);
        Remove(voice);
    }
}

void AudioDevice::Pause(VoiceId voice) {
    if (Voice* v = Find(voice); v && !v->paused) {
        v->paused = true;
        backend_->Pause(v->channel);
    }
}

void AudioDevice::Resume(VoiceId voice) {
    if (Voice* v = Find(voice); v && v->paused) {
        v->paused = false;
        backend_->Resume(v->channel);
    }
}

void AudioDevice::SetVoiceMix(VoiceId voice, float volume, float pan) {
    Voice* v = Find(voice);
    if (!v) return;
    v->settings.volume = Clamp(volume, 0, 1);
    v->settings.pan = Clamp(pan, -1, 1);
    // The backend gets the group-scaled volume while settings keeps the voice's own, so
    // SetGroupVolume can rescale it later: 0.5 in a group at 0.4 goes out as 0.2.
    backend_->SetMix(v->channel, Effective(*v), v->settings.pan);
}

bool AudioDevice::IsActive(VoiceId voice) const {
    return Find(voice) != nullptr;
}

bool AudioDevice::IsPaused(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v && v->paused;
}

double AudioDevice::Position(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v ? v->position : 0.0;
}

void AudioDevice::StopAll() {
    for (const Voice& v : voices_)
        backend_->Stop(v.channel);
    voices_.clear();
}

void AudioDevice::Update(double realSeconds) {
    // The backend moves on first, so that sounds it ends in this step already show as free in the
    // loop below.
    backend_->Advance(realSeconds);
    for (size_t i = 0; i < voices_.size();) {
        Voice& v = voices_[i];
        const bool ownerGone = v.owned && !v.settings.owner;
        if (ownerGone) backend_->Stop(v.channel);
        if (ownerGone || backend_->IsFree(v.channel)) {
            // The next voice slides into index i, so i is not advanced, and v must not be used
            // after this.
            voices_.erase(voices_.begin() + std::ptrdiff_t(i));
            continue;
        }
        if (!v.paused) {
            v.position += realSeconds;
            const double length = v.clip->length();
            // Keeps a looping position inside the clip: 1.9 s plus a 0.2 s frame in a 2 s clip
            // gives 0.1.
            if (v.settings.loop && length > 0) v.position = std::fmod(v.position, length);
        }
        ++i;
    }
}

void AudioDevice::SetGroupVolume(AudioGroup group, float volume) {
    groupVolumes_[size_t(group)] = Clamp(volume, 0, 1);
    // Channels already playing hold a volume worked out from the old group value, so the mix is
    // sent again.
    for (const Voice& v : voices_)
        backend_->SetMix(v.channel, Effective(v), v.settings.pan);
}

std::vector<AudioDevice::VoiceInfo> AudioDevice::voices() const {
    std::vector<VoiceInfo> out;
    out.reserve(voices_.size());
    for (const Voice& v : voices_)
        out.push_back(
            {v.id, v.clip->name(), v.settings.volume, v.settings.pan, v.settings.group, v.settings.loop, v.paused});
    return out;
}

int AudioDevice::StartCount(const std::string& clipName) const {
    auto it = startCounts_.find(clipName);
    return it == startCounts_.end() ? 0 : it->second;
}

void AudioDevice::ResetCounts() {
    startCounts_.clear();
    stolen_ = 0;
    dropped_ = 0;
}

}  // namespace eng
