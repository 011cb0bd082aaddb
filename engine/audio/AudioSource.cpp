/*
 * Plays sounds on AudioDevice::Current() for one component and holds only their ids: voice_ for
 * the main sound, oneShots_ for those layered over it. Play, PlayOneShot and the delayed start in
 * UpdateAudio all meet in Start, which works out the mix and names this source as owner. A delay_
 * of zero or more is a countdown still pending, a negative one means none. UpdateAudio has to be
 * called regularly, as it runs that countdown, forgets ended voices and refreshes the mix.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/SpatialMix.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace eng {
const std::vector<AudioSource*>& AudioSource::Enabled() {
    return LiveOf<AudioSource>();
}

AudioSource::~AudioSource() {
    Stop();
    Unregister();
}

void AudioSource::Register() {
    if (LiveRegistry* live = liveRegistry()) live->Add(this);
}

void AudioSource::Unregister() {
    if (LiveRegistry* live = liveRegistry()) live->Remove(this);
}

void AudioSource::OnEnable() {
    Register();
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
    Unregister();
}

void AudioSource::OnDestroy() {
    Stop();
}

void AudioSource::CurrentMix(const Vec2* listener, float& outVolume, float& outPan) const {
    const Vec2 here = transform().position().xy();
    const SpatialMix mix =
        listener ? SpatialMix::For(here - *listener, spatialBlend, minDistance, maxDistance) : SpatialMix{};
    outVolume = Clamp(volume, 0, 1) * mix.gain;
    outPan = mix.pan;
}

AudioDevice::VoiceId AudioSource::Start(const ClipAsset& which, bool looping, double offset, float volumeScale) {
    if (!which) return 0;
    Vec2 listener;
    const AudioListener* l = AudioListener::main();
    if (l) listener = l->transform().position().xy();
    VoiceSettings settings;
    settings.loop = looping;
    settings.offset = offset;
    CurrentMix(l ? &listener : nullptr, settings.volume, settings.pan);
    // Comes after CurrentMix, which overwrites the volume.
    settings.volume *= volumeScale;
    settings.group = group;
    settings.owner = this;
    return AudioDevice::Current().Play(which.shared(), settings);
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) return;
    // Only the main voice is replaced; the device ignores an id of 0 or one that has ended.
    AudioDevice::Current().Stop(voice_);
    delay_ = -1;
    paused_ = false;
    voice_ = Start(clip, loop, std::max(0.0f, time), 1.0f);
}

void AudioSource::PlayDelayed(float seconds) {
    if (!isActiveAndEnabled()) return;
    AudioDevice::Current().Stop(voice_);
    voice_ = 0;
    paused_ = false;
    // Even a delay of 0 waits for the next UpdateAudio; nothing starts here.
    delay_ = std::max(0.0f, seconds);
}

void AudioSource::PlayOneShot(const ClipAsset& oneShot, float volumeScale) {
    if (!isActiveAndEnabled()) return;
    const float scale = Clamp(volumeScale, 0, 1);
    // The scale is kept because UpdateAudio works the volume out afresh: a mix of 0.5 with a scale
    // of 0.4 stays at 0.2.
    if (const AudioDevice::VoiceId id = Start(oneShot, false, 0, scale)) oneShots_.push_back({id, scale});
}

// OnDisable, OnDestroy and the destructor may all call this on one source. The ids are cleared
// here, so a repeat finds nothing to stop.
void AudioSource::Stop() {
    AudioDevice& device = AudioDevice::Current();
    device.Stop(voice_);
    for (const OneShot& s : oneShots_)
        device.Stop(s.voice);
    voice_ = 0;
    oneShots_.clear();
    delay_ = -1;
    paused_ = false;
}

void AudioSource::Pause() {
    if (paused_) return;
    // Also freezes a pending delay, since UpdateAudio counts down only while not paused.
    paused_ = true;
    AudioDevice& device = AudioDevice::Current();
    device.Pause(voice_);
    for (const OneShot& s : oneShots_)
        device.Pause(s.voice);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    AudioDevice& device = AudioDevice::Current();
    device.Resume(voice_);
    for (const OneShot& s : oneShots_)
        device.Resume(s.voice);
}

bool AudioSource::isPlaying() const {
    if (paused_) return false;
    // A pending delay counts as playing; one-shots do not.
    return delay_ >= 0 || AudioDevice::Current().IsActive(voice_);
}

void AudioSource::SetClip(const ClipAsset& newClip) {
    // The running voice plays the old clip, so it is stopped; the new clip waits for a Play call.
    Stop();
    clip = newClip;
}

float AudioSource::playbackTime() const {
    const AudioDevice& device = AudioDevice::Current();
    return device.IsActive(voice_) ? float(device.Position(voice_)) : time;
}

void AudioSource::UpdateAudio(float deltaTime, const Vec2* listener) {
    AudioDevice& device = AudioDevice::Current();
    if (delay_ >= 0 && !paused_) {
        // With 0.05 s left, two updates of 0.02 leave 0.01 and the third starts the clip. This
        // runs before the mix below, so the new voice is placed in the same call.
        delay_ -= deltaTime;
        if (delay_ <= 0) {
            delay_ = -1;
            voice_ = Start(clip, loop, std::max(0.0f, time), 1.0f);
        }
    }
    if (voice_ && !device.IsActive(voice_)) voice_ = 0;
    std::erase_if(oneShots_, [&device](const OneShot& s) { return !device.IsActive(s.voice); });
    if (!voice_ && oneShots_.empty()) return;
    float mixVolume, pan;
    CurrentMix(listener, mixVolume, pan);
    device.SetVoiceMix(voice_, mixVolume, pan);
    for (const OneShot& s : oneShots_)
        device.SetVoiceMix(s.voice, mixVolume * s.volumeScale, pan);
}

}  // namespace eng
